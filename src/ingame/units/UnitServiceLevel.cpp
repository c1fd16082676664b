// How the unit service fills a level: afresh from its map, or from the save of an unfinished one.

#include "app/items/ItemService.h"
#include "app/level/LevelConfig.h"
#include "app/level/LevelDataService.h"
#include "app/level/LevelExtensions.h"
#include "app/units/BuildingConfigs.h"
#include "app/units/HeroConfig.h"
#include "app/units/UnitConfigService.h"
#include "ingame/buildings/TownHouseController.h"
#include "ingame/hero/HeroController.h"
#include "ingame/runes/RuneService.h"
#include "ingame/runes/UnitRuneSlot.h"
#include "ingame/units/UnitHealthController.h"
#include "ingame/units/UnitService.h"
#include "ingame/units/UnitUsageCalculator.h"
#include "ingame/units/view/EquippedHeroItems.h"
#include "ingame/wave_rewards/WaveRewardService.h"

namespace ingame {
namespace {

void SpawnFreshLevel(UnitService& units, const LevelData& map, const TownHouseConfig& townHouse) {
  units.SpawnUnpooled(*AppServiceField<UnitConfigService>()->HeroConfig(), map.heroPosition);
  units.SpawnUnpooled(townHouse, map.townHousePosition);
  for (const auto& spot : map.buildingSpotDataList) units.SpawnBuildingSpot(*spot.buildingConfig, spot.position);
}

void RestoreRune(UnitController& unit, const std::string& runeName) {
  if (runeName.empty() || !unit.UnitRuneSlot()) return;
  if (const RuneConfig* rune = InGameServiceField<RuneService>()->TryGetRuneConfig(runeName))
    unit.UnitRuneSlot()->Equip(*rune);
}

void RestoreLevel(UnitService& units, const LevelDataContainer& save) {
  const AppServiceField<UnitConfigService> configs;
  std::vector<std::pair<Ref<UnitController>, int>> savedHealths;
  for (const auto& saved : save.units.list) {
    // A hinged unit comes back with its carrier, or with the reward that gave it.
    const UnitConfig* config = configs->TryGetUnitConfigById(saved.unitId);
    if (!config || dynamic_cast<const HingedCombatUnitConfig*>(config)) continue;

    UnitController& unit = units.SpawnUnpooled(*config, {saved.xPosition, saved.yPosition});
    RestoreRune(unit, saved.equipedRuneName);
    savedHealths.emplace_back(&unit, saved.health);
  }

  for (const auto& saved : save.buildingSpots.list) {
    const auto* config =
        dynamic_cast<const BuildingConfig*>(configs->TryGetUnitConfigById(saved.buildingToBuildUnitId));
    if (config) units.SpawnBuildingSpot(*config, {saved.xPosition, saved.yPosition});
  }

  InGameServiceField<WaveRewardService>()->PickUnfinishedLevelWaveRewards(save);

  // Health comes last, since rewards and runes raise the maximum that it is clamped to.
  for (const auto& [unit, health] : savedHealths) unit->HealthController().SetHealth(health);
}

/// Dead or alive.
template <class T, class Units>
bool HasUnitOf(const Units& units) {
  return std::ranges::any_of(units, [](const UnitController* unit) { return dynamic_cast<const T*>(unit); });
}

void ShowItems(const HeroController& hero, const GameModeBase& mode) {
  auto* equipment = hero.GetComponentInChildren<EquippedHeroItems>();
  if (!equipment) return;

  equipment->VisuallyUnequipAllItems();
  if (mode.OverrideItems()) {
    for (const auto& entry : mode.OverrideItemsList()) equipment->VisuallyEquipItem(*entry.itemConfig, false);
  } else {
    for (const auto* item : AppServiceField<ItemService>()->GetEquippedItemRarityConfigs()) {
      equipment->VisuallyEquipItem(*item, false);
    }
  }
}

}  // namespace

void UnitService::FillLevel() {
  // Tests start the service without a level.
  const GameModeBase* mode = LevelExtensions::LastStartedGameMode();
  if (!mode) return;

  const LevelConfig& level = *mode->GetLastStartedLevelConfig();
  const LevelData& map = level.levelData;
  _heroStart = map.heroPosition;
  for (const auto& [config, count] : UnitUsageCalculator(level).Calculate()) PrepareMonsters(*config, count);
  for (const auto& spot : map.buildingSpotDataList) PrepareBuildingSpot(*spot.buildingConfig);

  if (const auto save = AppServiceField<LevelDataService>()->TryLoadStartingState()) {
    RestoreLevel(*this, *save);
    // Without its hero or its town house the level could be neither won nor lost: the map's stand in.
    const auto& ours = _activeUnitsByFaction[Faction::Heroes].Entries();
    if (!HasUnitOf<HeroController>(ours)) {
      SpawnUnpooled(*AppServiceField<UnitConfigService>()->HeroConfig(), map.heroPosition);
    }
    if (!HasUnitOf<TownHouseController>(ours)) SpawnUnpooled(*townHouseConfig, map.townHousePosition);
  } else {
    SpawnFreshLevel(*this, map, *townHouseConfig);
  }

  // These two searches also fill the caches.
  TryGetTownHouse();
  if (const HeroController* hero = TryGetHero()) ShowItems(*hero, *mode);
}

}  // namespace ingame
