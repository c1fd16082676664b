// The unit service's side of building spots, building and upgrading.

#include "app/ids/IdContainer.h"
#include "app/units/BuildingConfigs.h"
#include "engine/paths/PathGraphHost.h"
#include "ingame/buildings/BuildingController.h"
#include "ingame/buildings/BuildingSpots.h"
#include "ingame/buildings/BuildingTracking.h"
#include "ingame/hero/HeroController.h"
#include "ingame/monsters/HingedCombatUnitController.h"
#include "ingame/runes/RuneCarryController.h"
#include "ingame/runes/RuneService.h"
#include "ingame/runes/UnitRuneSlot.h"
#include "ingame/units/BuildingPools.h"
#include "ingame/units/Events.h"
#include "ingame/units/UnitHitBox.h"
#include "ingame/units/UnitService.h"
#include "ingame/wood/WoodService.h"

namespace ingame {
namespace {

// The cast is unchecked, so the building's base config must really be a BuildingConfig.
const BuildingConfig& ConfigOf(const BuildingController& building) {
  return static_cast<const BuildingConfig&>(building.BaseConfig());
}

// Null covers both a unit without a rune slot and one whose slot is empty, so callers need a
// single test.
const RuneConfig* EquipedRuneOf(const UnitController& unit) {
  return unit.UnitRuneSlot() ? unit.UnitRuneSlot()->EquipedRune() : nullptr;
}

}  // namespace

// The pools are made at the first call, so no set-up step has to come before preparing or
// spawning.
BuildingPools& UnitService::Buildings() {
  if (!_buildingPools) _buildingPools = std::make_shared<BuildingPools>();
  return *_buildingPools;
}

void UnitService::PrepareBuildingSpot(const BuildingConfig& buildingConfig) {
  // The maximum only ever rises here: after a building with 3 levels, one with 2 leaves it at 3.
  SetMaxBuildingLevel(std::max(MaxBuildingLevel(), buildingConfig.GetTotalLevelCount()));
  Buildings().PrepareSpot(buildingConfig);
}

void UnitService::SpawnBuildingSpot(const BuildingConfig& buildingConfig, Vec2 position) {
  BuildingSpotController* spot = Buildings().TakeSpot(buildingConfig);
  if (!spot) return;

  // The position is set before Spawn, so that whatever spawning sets off already finds the spot in
  // its place.
  spot->GetTransform().SetPosition(position);
  spot->Spawn(buildingConfig);
}

void UnitService::ReturnBuildingSpotToPool(BuildingSpotController& spot) { Buildings().ReturnSpot(spot); }

void UnitService::RegisterBuildingSpot(BuildingSpotController& spot) { _allActiveBuildingSpots.emplace_back(&spot); }

void UnitService::DeregisterBuildingSpot(BuildingSpotController& spot) {
  // The projection turns each Ref into its raw pointer for the comparison. A spot that is not
  // listed is left alone.
  const auto found = std::ranges::find(_allActiveBuildingSpots, &spot, &Ref<BuildingSpotController>::Get);
  if (found != _allActiveBuildingSpots.end()) _allActiveBuildingSpots.erase(found);
}

// Whatever the buffer held is dropped first. Configs are compared by address, and a null filter
// matches just the spots whose own config is null.
void UnitService::GetAllBuildingSpots(const BuildingConfig* buildingToBuildFilter,
                                      std::vector<BuildingSpotController*>& buffer) const {
  buffer.clear();
  for (BuildingSpotController* spot : _allActiveBuildingSpots) {
    if (spot->BuildingToBuildConfig() == buildingToBuildFilter) buffer.push_back(spot);
  }
}

// Gives null if the pool yields no building, and then no resource flies, nothing is tracked and no
// event is raised.
BuildingController* UnitService::BuildBuilding(const BuildingConfig& buildingConfig, Vec2 position,
                                               BuildingController* upgradedBuilding) {
  BuildingController* building = Buildings().TakeBuilding(buildingConfig);
  if (!building) return nullptr;

  building->GetTransform().SetPosition(position);
  building->GetTransform().SetRotation(0.f);
  // A rune in the old building takes precedence: UpgradeBuilding moves it into the new one after
  // this call, so the hero's carried rune must not take the slot first.
  if (!upgradedBuilding || !EquipedRuneOf(*upgradedBuilding)) ApplyRuneToBuildingImmediately(*building);
  building->Spawn(false);
  _woodService->FlyResourceToTarget(building->GetTransform(), buildingConfig.Cost());

  if (upgradedBuilding) {
    BuildingTracking::TrackBuildingUpgraded(buildingConfig.UnitId());
  } else {
    BuildingTracking::TrackBuildingBuilt(buildingConfig.UnitId());
    // Raised for new buildings only; an upgrade is tracked but does not raise it.
    EventBus<BuildingBuildEvent>::Raise();
  }
  return building;
}

// The old building is still read after DestroyBuildingForUpgrade, for its position, its hinged
// units and its rune. It therefore goes back to the pool as the last step. At the top level there
// is no next config, and nothing happens.
void UnitService::UpgradeBuilding(BuildingController& oldBuilding) {
  const BuildingConfig* next = ConfigOf(oldBuilding).NextUpgrade();
  if (!next) return;

  oldBuilding.DestroyBuildingForUpgrade();
  if (BuildingController* newBuilding = BuildBuilding(*next, oldBuilding.Position(), &oldBuilding)) {
    TransferHingedCombatUnit(oldBuilding, *newBuilding);
    TryTransferEquipedRune(oldBuilding, *newBuilding);
  }
  Buildings().ReturnBuilding(oldBuilding);
}

// Spawns a new unit from the config of each attached one; the old units themselves are not moved.
void UnitService::TransferHingedCombatUnit(const BuildingController& from, BuildingController& to) {
  for (const HingedCombatUnitController* unit : from.AttachedHingedCombatUnits()) {
    SpawnHingedCombatUnit(static_cast<const HingedCombatUnitConfig&>(unit->BaseConfig()), to);
  }
}

void UnitService::TryTransferEquipedRune(UnitController& buildingToUpgrade, UnitController& newBuilding) {
  const RuneConfig* rune = EquipedRuneOf(buildingToUpgrade);
  // If the new building has no slot, the rune stays where it is.
  if (!rune || !newBuilding.UnitRuneSlot()) return;

  newBuilding.UnitRuneSlot()->Equip(*rune);
  buildingToUpgrade.UnitRuneSlot()->ClearEquipedRune();
}

// TryGetHero yields only a living hero, so a rune carried by a dead one is not used.
void UnitService::ApplyRuneToBuildingImmediately(BuildingController& building) {
  const HeroController* hero = TryGetHero();
  RuneCarryController* carrier = hero ? hero->RuneCarryController() : nullptr;
  if (carrier && carrier->CarriedRune() && building.UnitRuneSlot()) {
    InGameServiceField<RuneService>()->AttachRune(*carrier, *building.UnitRuneSlot());
  }
}

void UnitService::HandleBuildingUnitDeath(BuildingController& building) {
  // The spot offers the first level again: a tower lost at level 3 leaves a spot that builds level
  // 1.
  const BuildingConfig& first = ConfigOf(building).GetFirstLevelConfig();
  if (first.BuildingSpotTemplate()) SpawnBuildingSpot(first, building.GetTransform().Position());
  // The town house is spawned unpooled, so it must not enter the pools.
  if (!dynamic_cast<const TownHouseConfig*>(&first)) ReturnBuildingToPool(building);
}

void UnitService::ReturnBuildingToPool(BuildingController& building) {
  // The bounds are read while the building still stands, and the graph is updated once it has
  // gone, so that the ground it covered is worked out anew.
  const Rect ground = building.UnitHitBox()->HitBoxBounds();
  Buildings().ReturnBuilding(building);
  if (PathGraphHost* paths = PathGraphHost::Active()) paths->UpdateGraph(ground);
}

bool UnitService::CanAffordAnyTowerUpgrade() const {
  return std::ranges::any_of(UnitsOfCategory(IdContainer::UnitCategory::Tower), [&](const UnitController* tower) {
    // Towers with another sort of config, or with no further upgrade, do not count.
    const auto* config = dynamic_cast<const BuildingConfig*>(&tower->BaseConfig());
    return config && config->NextUpgrade() && _woodService->CanAfford(config->NextUpgrade()->Cost());
  });
}

// The cost is read without a null test, so each registered spot must have a config to build.
bool UnitService::CanAffordAnyBuildingSpot() const {
  return std::ranges::any_of(_allActiveBuildingSpots, [&](const BuildingSpotController* spot) {
    return _woodService->CanAfford(spot->BuildingToBuildConfig()->Cost());
  });
}

}  // namespace ingame
