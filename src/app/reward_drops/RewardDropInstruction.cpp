/*
 * Defines the kinds of reward line that content can write. Each turns itself into drop records
 * through CreateDrops and into its announcement through ToGainTileData. A fixed line writes its
 * id, amount and wave into one record, a random line leaves those for the drop rules to fill in,
 * and a repeating line writes one record for each wave. The tile functions at the end do the same
 * for finished records.
 */
#include "app/reward_drops/RewardDropInstruction.h"

#include "app/gain_tiles/GainTileExtensions.h"
#include "app/ids/Names.h"
#include "app/ids/ValueContainers.h"
#include "app/items/ItemConfigs.h"
#include "app/wallet/WalletExtensions.h"

namespace app {

using Kind = RewardDropData::Kind;

/// The instructions that pay once, no earlier than a given wave.
class SingleRewardDropInstruction : public IRewardDropInstruction {
 public:
  // The amount is private to the base and goes through its constructor, while the wave is kept
  // here. Both are only defaults, which the fields read from content replace.
  SingleRewardDropInstruction(int defaultAmount, int defaultWave)
      : IRewardDropInstruction(defaultAmount), minWave(defaultWave) {}

  const int& MinWave() const final { return minWave; }

 protected:
  /// Where a maxWave's range begins.
  int minWave;

 private:
  FIELDS_WITH(IRewardDropInstruction, Within(minWave, 0, 1000))
};

/// Three of a currency, from the first wave on, unless it says otherwise.
class CurrencyRewardDropInstruction : public SingleRewardDropInstruction {
 protected:
  CurrencyRewardDropInstruction() : SingleRewardDropInstruction(3, 1) {}
};

/// One item, from the start, unless it says otherwise.
class ItemRewardDropInstruction : public SingleRewardDropInstruction {
 protected:
  ItemRewardDropInstruction() : SingleRewardDropInstruction(1, 0) {}
};

/// A given currency.
class FixedCurrencyRewardDropInstruction final : public CurrencyRewardDropInstruction {
  // The values are positional and must follow the order of RewardDropData's members. The rarity is
  // left out and stays 0.
  RewardDrops CreateDrops(int) const override { return {{Kind::FixedCurrency, id, Amount(), MinWave(), GetTag()}}; }
  GainTileData ToGainTileData() const override {
    return GainTileExtensions::WalletCurrencyToGainedTileData(id, Amount());
  }

  // The tag follows from the currency's type, not from content. The unit card test comes first, so
  // it would decide for an id that passed both.
  const char* GetTag() const {
    if (WalletExtensions::IsCurrencyType<UnitCardCurrency>(id)) return RewardTag::TowerCurrency;
    return WalletExtensions::IsCurrencyType<ItemUpgradeCurrency>(id) ? RewardTag::ItemCurrency : RewardTag::Default;
  }

  CurrencyName id;

  FIELDS_WITH(CurrencyRewardDropInstruction, Required(id))
};

/// A currency that the drop rules choose.
class RandomCurrencyRewardDropInstruction final : public CurrencyRewardDropInstruction {
  const int& MaxWave() const override { return maxWave; }
  // Only the kind and the tag are set. Id stays empty, and GainReward skips the record for as long
  // as it does.
  RewardDrops CreateDrops(int) const override { return {{.kind = Kind::RandomCurrency, .Tag = RewardTag::Default}}; }
  GainTileData ToGainTileData() const override { return GainTileExtensions::RandomCurrencyToTileData(Amount()); }

  int maxWave = 1;

  // The lower bound is the minWave member itself, so with a minWave of 5 a maxWave of 3 is out of
  // range.
  FIELDS_WITH(CurrencyRewardDropInstruction, Within(maxWave, minWave, 1000))
};

/// A given item at a given rarity.
class FixedItemRewardDropInstruction final : public ItemRewardDropInstruction {
  RewardDrops CreateDrops(int) const override {
    // Unlike a random item's record, this one carries its rarity from the start.
    return {{Kind::FixedItem, id, Amount(), MinWave(), RewardTag::Item, rarityValue}};
  }

  GainTileData ToGainTileData() const override {
    return GainTileExtensions::ItemToGainedTileData(id, rarityValue, Amount());
  }

  int rarityValue = 0;
  ItemTypeName id;

  FIELDS_WITH(ItemRewardDropInstruction, Within(rarityValue, 0, HighestRarity), Required(id))
};

/// An item that the drop rules choose.
class RandomItemRewardDropInstruction final : public ItemRewardDropInstruction {
  const int& MaxWave() const override { return maxWave; }
  RewardDrops CreateDrops(int) const override { return {{.kind = Kind::RandomItem, .Tag = RewardTag::Item}}; }
  GainTileData ToGainTileData() const override { return GainTileExtensions::RandomItemToGainedTileData(Amount()); }

  // Equals the default minWave of an item, so a line that gives neither covers wave 0 alone. For
  // currencies both defaults are 1.
  int maxWave = 0;

  FIELDS_WITH(ItemRewardDropInstruction, Within(maxWave, minWave, 1000))
};

/// The coins of every wave.
class RepeatingFixedCurrencyRewardDropInstruction final : public IRewardDropInstruction {
 public:
  // The amount defaults to 0, so a line pays something only when content gives it an amount.
  RepeatingFixedCurrencyRewardDropInstruction() : IRewardDropInstruction(0) {}

  bool IsRepeating() const override { return true; }

 private:
  const int& MinWave() const override {
    // Static because the method returns a reference, which would dangle if it were bound to a
    // literal.
    static constexpr int FirstWave = 1;
    return FirstWave;
  }
  GainTileData ToGainTileData() const override {
    return GainTileExtensions::WalletCurrencyToGainedTileData(id, Amount());
  }

  RewardDrops CreateDrops(int totalWaveCount) const override {
    RewardDrops drops;
    // Waves count from 1 and include the last: a total of 3 gives records for waves 1, 2 and 3,
    // and a total of 0 gives none.
    for (int wave = 1; wave <= totalWaveCount; ++wave) {
      drops.push_back({Kind::FixedCurrency, id, Amount(), wave, RewardTag::WaveCoins});
    }
    return drops;
  }

  CurrencyName id = CurrencyTypes::Coins;

  FIELDS_WITH(IRewardDropInstruction, id)
};

// No header declares these classes, so content reaches them through their registration.
REGISTER_TYPE(FixedCurrencyRewardDropInstruction, RandomCurrencyRewardDropInstruction, FixedItemRewardDropInstruction,
              RandomItemRewardDropInstruction, RepeatingFixedCurrencyRewardDropInstruction);

GainTileData GainTileExtensions::ToGainTileData(const RewardDropData& drop) {
  // Random and fixed kinds are treated alike here, so a random drop needs its id and amount filled
  // in beforehand.
  return drop.IsCurrency() ? WalletCurrencyToGainedTileData(drop.Id, drop.Amount)
                           : ItemToGainedTileData(drop.Id, drop.RarityValue, drop.Amount);
}

std::vector<GainTileData> GainTileExtensions::ToGainTileData(const RewardDrops& drops) {
  std::vector<GainTileData> tiles;
  for (const RewardDropData& drop : drops) tiles.push_back(ToGainTileData(drop));
  // Stable, so tiles of one type keep the order of their drops.
  std::ranges::stable_sort(tiles, {}, &GainTileData::GainedWindowElementType);
  return tiles;
}

}  // namespace app
