#pragma once

#include "ingame/interactables/Interactable.h"

namespace app {
class BuildingConfig;
}

namespace ingame {

class BuildCostPanel;
class BuildingController;
class BuildingLevelStarGroupController;
class BuildingSpotHighlightHandler;
class ParticleService;
class TowerUpgradeRangeCircleController;
class UnitService;
class WoodService;

/// Offers one level of a building for wood. The hero must be able to afford it to begin, and pays when it is done.
class BuildingInteraction : public AsyncInteractable {
 public:
  int InteractionPriority() const override { return 2; }
  std::string AnimParam() const final { return "building"; }
  float Duration() const final;

  /// Asking also shows the level stars.
  bool IsInteractable(UnitController& interactor) const final;

  /// Null at the top of a chain.
  const BuildingConfig* BuildingToBuildConfig() const { return _buildingToBuildConfig; }
  void SetCost(int buildCost);
  void DisableCostPanel();

  void ListFields(FieldList& list);

 protected:
  void StartAsyncInteraction() final;
  void OnInteractionSuccess() override;
  void StopAsyncInteraction() final;

  Ref<BuildingSpotHighlightHandler> highlightHandler;
  Ref<BuildingLevelStarGroupController> levelStarGroupController;  ///< Optional.

  const BuildingConfig* _buildingToBuildConfig = nullptr;
  InGameServiceField<UnitService> _unitService;

 private:
  Ref<BuildCostPanel> buildCostPanel;

  int _buildCost = 0;
  InGameServiceField<WoodService> _woodService;
  InGameServiceField<ParticleService> _particleService;
};

/// A place where a building can be built. It gives way to the building.
class BuildingSpotController final : public BuildingInteraction {
 public:
  Signal<const BuildingConfig&> OnSpawn;

  int InteractionPriority() const override { return 0; }
  void Spawn(const BuildingConfig& buildingConfig);

 private:
  void OnInteractionSuccess() override;

  /// Shown when the spot offers a level that is not the first of its chain.
  Ref<GameObject> upgradeSpotIcon;

  FIELDS_WITH(BuildingInteraction, Required(upgradeSpotIcon))
};

/// The spot that a building carries, on which it is replaced by its next level.
class BuildingUpgradeController : public BuildingInteraction {
 public:
  void Initialize();
  void Spawn(const BuildingConfig* buildingToBuildConfig, BuildingController& currentBuilding);
  void ExecuteUpgrade();

 protected:
  virtual void PrepareNextUpgrade(const BuildingConfig& nextBuildingConfig, const BuildingConfig& currentBuilding);

 private:
  void OnInteractionSuccess() final;

  Ref<BuildingController> _buildingToUpgrade;
};

/// Also previews the next level's range.
class TowerUpgradeController final : public BuildingUpgradeController {
  void PrepareNextUpgrade(const BuildingConfig& nextBuildingConfig, const BuildingConfig& currentBuilding) override;

  Ref<TowerUpgradeRangeCircleController> towerUpgradeRangeCircleController;

  FIELDS_WITH(BuildingUpgradeController, Required(towerUpgradeRangeCircleController))
};

}  // namespace ingame
