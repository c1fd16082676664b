/*
 * Sells building levels for wood, at an empty spot or on a standing building. Spawn stores the
 * config on offer and sets price and build time from it; IsInteractable then decides whether a
 * unit may begin, and OnInteractionSuccess takes the wood before the subclass acts. A spot builds
 * and goes back to its pool, while an upgrade asks the unit service to replace the building that
 * carries it. Both share the price panel, the highlight and the optional level stars of the base
 * class.
 */
#include "ingame/buildings/BuildingSpots.h"

#include "app/cheats/CheatsService.h"
#include "app/ids/IdContainer.h"
#include "engine/physics/Collider.h"
#include "ingame/buildings/BuildCostPanel.h"
#include "ingame/buildings/BuildingController.h"
#include "ingame/buildings/LevelStars.h"
#include "ingame/buildings/RangeCircles.h"
#include "ingame/buildings/SpotVisuals.h"
#include "ingame/effects/ParticleService.h"
#include "ingame/units/UnitService.h"
#include "ingame/units/view/HealthBar.h"
#include "ingame/wood/WoodService.h"

namespace ingame {

REGISTER_TYPE(BuildCostPanel, BuildingSpotController, BuildingUpgradeController, TowerUpgradeController);

void BuildingInteraction::ListFields(FieldList& list) {
  AsyncInteractable::ListFields(list);
  list.Add("Required(buildCostPanel), Required(highlightHandler), levelStarGroupController", Required(buildCostPanel),
           Required(highlightHandler), levelStarGroupController);
}

float BuildingInteraction::Duration() const {
  constexpr float InstantBuildSeconds = 0.1f;
  // The cheat shortens the wait but does not touch the price.
  return CheatsService::InstantBuildActive() ? InstantBuildSeconds : AsyncInteractable::Duration();
}

bool BuildingInteraction::IsInteractable(UnitController& interactor) const {
  // A pooled one stays on the hero's list until the next physics step.
  if (!IsLive()) return false;

  // Comes before the refusals below, so the hero sees the stars even where the offer is too dear
  // or there is no next level.
  if (levelStarGroupController && interactor.CategoryId() == IdContainer::UnitCategory::Hero)
    levelStarGroupController->Show();
  // The null test must stay ahead of the Cost call, which reads the config.
  if (IsMovementBlockingInteraction(interactor) || !_buildingToBuildConfig) return false;
  return _woodService->CanAfford(_buildingToBuildConfig->Cost());
}

void BuildingInteraction::SetCost(int buildCost) {
  // This stored amount is what OnInteractionSuccess spends, whereas IsInteractable compares the
  // config's own cost. Both Spawn paths pass that cost, which keeps the check, the panel and the
  // charge in step.
  _buildCost = buildCost;
  buildCostPanel->SetCost(buildCost);
}

void BuildingInteraction::DisableCostPanel() { buildCostPanel->SetActive(false); }

void BuildingInteraction::StartAsyncInteraction() {
  AsyncInteractable::StartAsyncInteraction();
  _particleService->PlayBuildingProgressParticle(Position());
}

void BuildingInteraction::StopAsyncInteraction() {
  AsyncInteractable::StopAsyncInteraction();
  _particleService->StopBuildParticle();
}

void BuildingInteraction::OnInteractionSuccess() {
  AsyncInteractable::OnInteractionSuccess();
  _woodService->SpendResource(_buildCost);
}

void BuildingSpotController::Spawn(const BuildingConfig& buildingConfig) {
  _buildingToBuildConfig = &buildingConfig;
  if (levelStarGroupController) {
    levelStarGroupController->Initialize();
    // Level 0 leaves all stars passive, as nothing is built yet, and false keeps them hidden until
    // the hero comes and IsInteractable shows them.
    levelStarGroupController->OnBuildingSpawn(buildingConfig.GetTotalLevelCount(), 0, false, buildingConfig.UnitId());
  }
  upgradeSpotIcon->SetActive(!buildingConfig.IsFirstUpgrade());

  _unitService->RegisterBuildingSpot(*this);
  highlightHandler->Initialize(&buildingConfig, nullptr);
  SetCost(buildingConfig.Cost());
  SetTimer(buildingConfig.BuildTime());
  // Raised last, so that listeners find the price, the timer and the registration in place.
  OnSpawn(buildingConfig);
}

void BuildingSpotController::OnInteractionSuccess() {
  BuildingInteraction::OnInteractionSuccess();
  _unitService->DeregisterBuildingSpot(*this);
  _unitService->BuildBuilding(*_buildingToBuildConfig, Position(), nullptr);
  // Must be the last step: the build call above still needs this spot's config and position.
  _unitService->ReturnBuildingSpotToPool(*this);
}

void BuildingUpgradeController::Initialize() {
  if (levelStarGroupController) levelStarGroupController->Initialize();
}

void BuildingUpgradeController::Spawn(const BuildingConfig* buildingToBuildConfig,
                                      BuildingController& currentBuilding) {
  _buildingToUpgrade = &currentBuilding;
  _buildingToBuildConfig = buildingToBuildConfig;
  highlightHandler->Initialize(buildingToBuildConfig, &currentBuilding);

  const BuildingConfig& current = currentBuilding.BuildingConfig();
  if (levelStarGroupController) {
    // Unlike an empty spot, a standing building shows its reached level at once, and the stars'
    // timer hides them later.
    levelStarGroupController->OnBuildingSpawn(current.GetTotalLevelCount(), current.GetBuildingLevel(), true,
                                              current.UnitId());
  }

  if (buildingToBuildConfig) {
    PrepareNextUpgrade(*buildingToBuildConfig, current);
  } else {
    // Top of the chain: there is no price to show, and IsInteractable refuses because the config
    // is null.
    DisableCostPanel();
  }
}

void BuildingUpgradeController::PrepareNextUpgrade(const BuildingConfig& nextBuildingConfig, const BuildingConfig&) {
  SetCost(nextBuildingConfig.Cost());
  SetTimer(nextBuildingConfig.BuildTime());
}

void BuildingUpgradeController::OnInteractionSuccess() {
  BuildingInteraction::OnInteractionSuccess();
  ExecuteUpgrade();
}

// Costs nothing when called directly, since the wood is spent in OnInteractionSuccess.
void BuildingUpgradeController::ExecuteUpgrade() { _unitService->UpgradeBuilding(*_buildingToUpgrade); }

void TowerUpgradeController::PrepareNextUpgrade(const BuildingConfig& nextBuildingConfig,
                                                const BuildingConfig& currentBuilding) {
  BuildingUpgradeController::PrepareNextUpgrade(nextBuildingConfig, currentBuilding);
  // A next level that is not a TowerConfig still gets its cost and timer from the base call, but
  // no range preview.
  if (const auto* next = dynamic_cast<const TowerConfig*>(&nextBuildingConfig)) {
    towerUpgradeRangeCircleController->Initialize(next, dynamic_cast<const TowerConfig*>(&currentBuilding));
  }
}

}  // namespace ingame
