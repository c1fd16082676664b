#include "app/ids/IdContainer.h"
#include "app/units/PetConfigs.h"
#include "ingame/hero/HeroController.h"
#include "ingame/orbs/RotatingOrbConfig.h"
#include "ingame/orbs/RotatingOrbsService.h"
#include "ingame/revive/ReviveService.h"
#include "ingame/reward_drops/RewardDropService.h"
#include "ingame/runes/RuneConfig.h"
#include "ingame/runes/RuneService.h"
#include "ingame/units/UnitHealthController.h"
#include "ingame/units/UnitService.h"
#include "ingame/wave_rewards/WaveRewardConfig.h"
#include "ingame/waves/WaveService.h"
#include "ingame/wood/WoodService.h"
#include "sdk/extensions/Collections.h"
#include "sdk/scene/Events.h"

// The one-off effects that rewards, items and upgrades carry beside their patches.
namespace ingame {
namespace {

InGameServiceField<UnitService> unitService;

UnitList UnitsOf(std::string_view categoryId) {
  UnitList units;
  unitService->GetActiveUnitsWithCategoryId(categoryId, units);
  return units;
}

/// Used up: a resumed level has its effect already.
class ConsumableAspect : public ILevelAspect {
  bool IsConsumable() const final { return true; }
};

/// Runs again when a level is resumed.
class LastingAspect : public ILevelAspect {
  bool IsConsumable() const final { return false; }
};

/// Raises what the level's drops pay in one currency.
class AddCurrencyMultiplier final : public ConsumableAspect {
  void Execute(const std::string&) override {
    InGameServiceField<RewardDropService>()->AddCurrencyMultiplier(currencyMultiplier);
  }

  CurrencyMultiplier currencyMultiplier;

  FIELDS(currencyMultiplier)
};

/// Raises the chance that a drop is an item.
class AddItemDropChance final : public ConsumableAspect {
  void Execute(const std::string&) override {
    InGameServiceField<RewardDropService>()->AddItemDropMultiplicator(addItemDropChance);
  }

  float addItemDropChance = 0.f;

  FIELDS(Within(addItemDropChance, 0, 1))
};

/// Only for the units that are there now.
class AddRotatingOrbs final : public LastingAspect {
  void Execute(const std::string& categoryId) override {
    for (UnitController* unit : UnitsOf(categoryId)) {
      InGameServiceField<RotatingOrbsService>()->AddRotatingOrbsToUnit(*unit, *rotatingOrbConfig);
    }
  }

  const RotatingOrbConfig* rotatingOrbConfig = nullptr;

  FIELDS(Required(rotatingOrbConfig))
};

/// Hands the hero a rune to carry to a tower.
class AddRuneToCarryToHero final : public ConsumableAspect, public IGivesRune {
  void Execute(const std::string&) override {
    if (HeroController* hero = unitService->TryGetHero())
      InGameServiceField<RuneService>()->SetCarriedRune(*hero, *runeConfig);
  }
  const RuneConfig* const& Rune() const override { return runeConfig; }

  const RuneConfig* runeConfig = nullptr;

  FIELDS(Required(runeConfig))
};

/// Gives wood at once.
class GainWood final : public ConsumableAspect {
  void Execute(const std::string&) override { InGameServiceField<WoodService>()->AddResource(amount); }

  int amount = 0;

  FIELDS(Within(amount, 0, app::MaxWood))
};

/// Pays after some or all waves but the last, once for each time it has run in this level.
class GainWoodOnWaveEnd final : public LastingAspect {
  void Execute(const std::string&) override {
    if (_executions++ > 0) return;
    EventBus<WaveEndedEvent>::Register({this, &GainWoodOnWaveEnd::HandleWaveEnd});
    EventBus<SceneUnloadStartedEvent>::Register({this, &GainWoodOnWaveEnd::HandleLevelGone});
  }

  void HandleWaveEnd(const WaveEndedEvent& event) {
    if (event.IsLastWave || !(gainOnEveryWave || Contains(waveNrList, event.EndedWave->waveNr))) return;
    InGameServiceField<WoodService>()->AddResource(amount * _executions);
  }

  void HandleLevelGone() {
    _executions = 0;
    EventBus<WaveEndedEvent>::Deregister({this, &GainWoodOnWaveEnd::HandleWaveEnd});
    EventBus<SceneUnloadStartedEvent>::Deregister({this, &GainWoodOnWaveEnd::HandleLevelGone});
  }

  bool gainOnEveryWave = false;
  std::vector<int> waveNrList;
  int amount = 0;

  int _executions = 0;

  FIELDS(gainOnEveryWave, Within(waveNrList, 0, 1000), Within(amount, 0, app::MaxWood))
};

/// Heals the units of the category by a share of their maximum.
class Heal final : public ConsumableAspect {
  void Execute(const std::string& categoryId) override {
    for (const UnitController* unit : UnitsOf(categoryId)) unit->HealthController().HealWithPercent(percentToHeal);
  }

  float percentToHeal = 0.f;

  FIELDS(Within(percentToHeal, 0, 1))
};

/// Sets the limit, and does not add to it.
class IncreaseReviveCount final : public LastingAspect {
  void Execute(const std::string&) override {
    InGameServiceField<ReviveService>()->IncreaseReviveCountLimit(amountToAdd);
  }

  int amountToAdd = 1;

  FIELDS(Within(amountToAdd, 0, 100))
};

/// Hangs a combat unit on each unit of a category, the hero by default.
class SpawnHingedCombatUnit final : public LastingAspect {
  void Execute(const std::string&) override {
    for (UnitController* unit : UnitsOf(categoryIdToHinge)) unitService->SpawnHingedCombatUnit(*unitConfig, *unit);
  }

  const HingedCombatUnitConfig* unitConfig = nullptr;
  std::string categoryIdToHinge = IdContainer::UnitCategory::Hero;

  FIELDS(Required(unitConfig), categoryIdToHinge)
};

/// Gives the hero a pet.
class SpawnPet final : public LastingAspect, public ISpawnsPet {
  void Execute(const std::string&) override { unitService->SpawnPet(*petConfig); }
  const BasePetConfig* const& Pet() const override { return petConfig; }

  const BasePetConfig* petConfig = nullptr;

  FIELDS(Required(petConfig))
};

/// Starts the level with some rewards.
class StartUpWaveRewardPatch final : public LastingAspect {
  void Execute(const std::string&) override {
    for (const WaveRewardConfig* reward : waveRewardConfigs) reward->Pick(true);
  }

  WaveRewards waveRewardConfigs;

  FIELDS(waveRewardConfigs)
};

/// Starts the level with some reward screens.
class StartUpWaveRewardSelectionPatch final : public LastingAspect {
  void Execute(const std::string&) override {
    const InGameServiceField<WaveService> waves;
    if (!waves.IsInitialized() || waves->CurrentWaveState() != WaveState::None) return;

    // With nothing to offer a call starts the first wave, and the next must not skip it.
    for (int i = 0; i < selectionCount && waves->CurrentWaveNr() == 0; ++i) waves->TryShowWaveRewardsScreen();
  }

  int selectionCount = 0;

  FIELDS(Within(selectionCount, 0, 10))
};

/// Sets the level of a rune for the rest of the level.
class UpgradeRunes final : public LastingAspect, public ISetsRuneLevel {
  void Execute(const std::string&) override { InGameServiceField<RuneService>()->SetRuneLevel(*runeConfig, level); }
  const RuneConfig* const& Rune() const override { return runeConfig; }
  const int& Level() const override { return level; }

  const RuneConfig* runeConfig = nullptr;
  int level = 1;

  FIELDS(Required(runeConfig), Within(level, 0, 1000))
};

}  // namespace

REGISTER_TYPE(AddCurrencyMultiplier, AddItemDropChance, AddRotatingOrbs, AddRuneToCarryToHero, GainWood,
              GainWoodOnWaveEnd, Heal, IncreaseReviveCount, SpawnHingedCombatUnit, SpawnPet, StartUpWaveRewardPatch,
              StartUpWaveRewardSelectionPatch, UpgradeRunes);

}  // namespace ingame
