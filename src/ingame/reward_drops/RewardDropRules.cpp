#include "app/ids/ValueContainers.h"
#include "app/items/DiscoveredItemService.h"
#include "app/items/ItemService.h"
#include "app/level/LevelConfig.h"
#include "app/level/LevelExtensions.h"
#include "app/units/UnitConfigService.h"
#include "ingame/reward_drops/RewardDropService.h"

namespace ingame {
namespace {

using Kind = RewardDropData::Kind;

AppServiceField<ItemService> itemService;
InGameServiceField<RewardDropService> rewardDropService;

/// An upgrade currency that a drop may be, with the tag of its panel.
struct UpgradeCurrencyEntry {
  std::string walletId;
  const char* tag;
};

using CurrencyPool = std::vector<UpgradeCurrencyEntry>;

void AddCurrencies(CurrencyPool& pool, const std::vector<std::string>& ids, const char* tag) {
  for (const std::string& id : ids) pool.push_back({fmt::format("{} {}", CurrencyTypes::UpgradeCurrency, id), tag});
}

/// Those of the unlocked buildings, then those of the classes of item that are worn.
CurrencyPool UsableCurrencies() {
  CurrencyPool pool;
  AddCurrencies(pool, AppServiceField<UnitConfigService>()->TryGetUnlockedBuildingId(), RewardTag::TowerCurrency);
  AddCurrencies(pool, itemService->TryGetAllGainedItemClassIds(), RewardTag::ItemCurrency);
  return pool;
}

/// Moves one entry from the pool to the drop. An empty pool draws nothing.
void DrawCurrency(CurrencyPool& pool, SubtractiveRandom& random, RewardDropData& drop) {
  if (pool.empty()) return;
  const auto drawn = pool.begin() + random.Next(0, static_cast<int>(pool.size()));
  drop.SetID(drawn->walletId);
  drop.Tag = drawn->tag;
  pool.erase(drawn);
}

void DrawItem(const std::vector<std::string>& itemTypeIds, SubtractiveRandom& random, RewardDropData& drop) {
  if (!itemTypeIds.empty()) drop.SetID(itemTypeIds[random.Next(0, static_cast<int>(itemTypeIds.size()))]);
}

}  // namespace

/// Moves a once-only drop to its middle wave, and empties it if that wave was reached before. It belongs last.
class GeneralOnlyOnceRule final : public RewardDropRule {
  void ApplyRuleToDrop(const IRewardDropInstruction& instruction, SubtractiveRandom&, RewardDropData& drop) override {
    if (!instruction.DropOnlyOnce()) return;
    drop.Wave = (instruction.MinWave() + instruction.MaxWave()) / 2;
    if (LevelExtensions::LastStartedGameMode()->GetReachedWaveAlready(drop.Wave)) drop.Amount = 0;
  }
};

/// The instruction's last wave is never drawn, unless it is also its first.
class GeneralRandomizeWave final : public RewardDropRule {
  void ApplyRuleToDrop(const IRewardDropInstruction& instruction, SubtractiveRandom& random,
                       RewardDropData& drop) override {
    if (drop.kind != Kind::RandomItem && drop.kind != Kind::RandomCurrency) return;
    drop.Wave = random.Next(instruction.MinWave(), instruction.MaxWave());
  }
};

/// Makes a random item uncommon by a chance, and common otherwise.
class ItemCommonOrUncommonPercent final : public RewardDropRule {
  void ApplyRuleToDrop(const IRewardDropInstruction&, SubtractiveRandom& random, RewardDropData& drop) override {
    if (drop.kind == Kind::RandomItem) drop.RarityValue = random.NextDouble() <= uncommonChance ? 1 : 0;
  }

  float uncommonChance = 0.125f;

  FIELDS(Within(uncommonChance, 0, 1))
};

/// Decides whether a random item drops at all; less often in a replay.
class ItemDropChance final : public RewardDropRule {
  void ApplyRuleToDrop(const IRewardDropInstruction&, SubtractiveRandom& random, RewardDropData& drop) override {
    if (drop.kind != Kind::RandomItem) return;
    const float chance = LevelExtensions::LastStartedGameMode()->IsReplay() ? replayDropChance : dropChance;
    drop.Amount = random.NextDouble() <= chance * rewardDropService->GetItemDropChanceMultiplicator() ? 1 : 0;
  }

  float dropChance = 0.5f;
  float replayDropChance = 0.25f;

  FIELDS(Within(dropChance, 0, 1), Within(replayDropChance, 0, 1))
};

/// One of the item types that the player has had.
class ItemGainedPrevId final : public RewardDropRule {
  void ApplyRuleToDrop(const IRewardDropInstruction&, SubtractiveRandom& random, RewardDropData& drop) override {
    if (drop.IsItem()) DrawItem(itemService->TryLoadAllGainedItemTypeIds(), random, drop);
  }
};

/// Draws any item type for a random item.
class ItemRandomID final : public RewardDropRule {
  void ApplyRuleToDrop(const IRewardDropInstruction&, SubtractiveRandom& random, RewardDropData& drop) override {
    if (drop.IsItem()) DrawItem(itemService->ItemTypeIds(), random, drop);
  }
};

/// Gives a random currency its amount, varied unless it is small.
class CurrencyAmountManipulation final : public RewardDropRule {
  void ApplyRuleToDrop(const IRewardDropInstruction& instruction, SubtractiveRandom& random,
                       RewardDropData& drop) override {
    if (drop.kind != Kind::RandomCurrency) return;
    const int delta = random.Next(minDelta, maxDelta + 1);
    drop.Amount = instruction.Amount() + (instruction.Amount() < manipulationThreshold ? 0 : delta);
  }

  int minDelta = -1;
  int maxDelta = 1;
  int manipulationThreshold = 3;

  FIELDS(minDelta, Within(maxDelta, minDelta, 1000000), manipulationThreshold)
};

/// Takes turns between the level's buildings and the discovered classes of item, each without repeats.
class CurrencyPooledInLevelTowerUsableItem final : public RewardDropRule {
  void Setup(SubtractiveRandom& random) override {
    _buildingPool.clear();
    _itemPool.clear();
    _giveTower = random.Next(0, 2) == 0;
  }

  void ApplyRuleToDrop(const IRewardDropInstruction&, SubtractiveRandom& random, RewardDropData& drop) override {
    if (drop.kind != Kind::RandomCurrency) return;
    if (_buildingPool.empty()) {
      AddCurrencies(_buildingPool, LevelExtensions::LastStartedLevelConfig()->GetAllNonEnemyUnitsUsedInLevel(),
                    RewardTag::TowerCurrency);
    }
    if (_itemPool.empty()) {
      AddCurrencies(_itemPool, AppServiceField<DiscoveredItemService>()->AllDiscoveredItemClassIds(),
                    RewardTag::ItemCurrency);
    }
    DrawCurrency(_giveTower ? _buildingPool : _itemPool, random, drop);
    rewardDropService->TryDebugLog(drop.Tag, drop.Id);
    _giveTower = !_giveTower;
  }

  CurrencyPool _buildingPool;
  CurrencyPool _itemPool;
  bool _giveTower = false;
};

/// What the player can use, without repeats even from level to level.
class CurrencyPooledUsableUpgradeCurrency final : public RewardDropRule {
  void ApplyRuleToDrop(const IRewardDropInstruction&, SubtractiveRandom& random, RewardDropData& drop) override {
    if (drop.kind != Kind::RandomCurrency) return;
    if (_idPool.empty()) _idPool = UsableCurrencies();
    DrawCurrency(_idPool, random, drop);
  }

  CurrencyPool _idPool;
};

/// Draws a random currency among the upgrade currencies the player can use.
class CurrencyRandomUsableUpgradeCurrency final : public RewardDropRule {
  void ApplyRuleToDrop(const IRewardDropInstruction&, SubtractiveRandom& random, RewardDropData& drop) override {
    if (drop.kind != Kind::RandomCurrency) return;
    CurrencyPool pool = UsableCurrencies();
    DrawCurrency(pool, random, drop);
  }
};

REGISTER_TYPE(GeneralOnlyOnceRule, GeneralRandomizeWave, ItemCommonOrUncommonPercent, ItemDropChance, ItemGainedPrevId,
              ItemRandomID, CurrencyAmountManipulation, CurrencyPooledInLevelTowerUsableItem,
              CurrencyPooledUsableUpgradeCurrency, CurrencyRandomUsableUpgradeCurrency);

}  // namespace ingame
