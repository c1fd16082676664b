#pragma once

#include "app/services/ServiceField.h"

namespace engine {
class SpriteRenderer;
}

namespace app {
class BuildingConfig;
}

namespace ingame {

class BuildingController;
class BuildingSpotController;
class ParticleContainer;
class RuneService;
class TowerUpgradeRangeCircleController;
class UnitService;
class WoodService;
struct HeroRuneCarryStatusChangedEvent;

/// Makes a spot glow while its offer is affordable, or while the hero carries a rune that its building could take.
class BuildingSpotHighlightHandler : public Component {
 public:
  /// Either may be null.
  void Initialize(const BuildingConfig* buildingToBuild, BuildingController* activeBuilding);
  bool CanEquipRune() const;

 private:
  void OnEnable() override;
  void OnDisable() override;

  void UpdateParticle();
  void StopParticle();
  void HandleRuneCarryStatusChanged(const HeroRuneCarryStatusChangedEvent& event);
  void ColorForCarriedRune();

  Ref<ParticleContainer> highlightParticle;

  Ref<BuildingController> _currentBuilding;
  const BuildingConfig* _buildingToBuildConfig = nullptr;
  InGameServiceField<WoodService> _inGameResourceService;
  InGameServiceField<RuneService> _runeService;
  InGameServiceField<UnitService> _unitService;

  FIELDS(highlightParticle)
};

/// The highlight of a tower's spot and of a tower.
class TowerHighlightHandler final : public BuildingSpotHighlightHandler {};

/// Dresses a spot for the building that it offers.
class BuildingSpotVisualController final : public Component {
  void OnCreate() override;
  void HandleSpawn(const BuildingConfig& config);

  Ref<BuildingSpotController> buildingSpotController;
  Ref<SpriteRenderer> spotVisual;
  Ref<SpriteRenderer> icon;

  FIELDS(buildingSpotController, spotVisual, icon)
};

/// Lets a tower's spot preview that tower's range.
class TowerBuildingSpotController final : public Component {
  void OnCreate() override;
  void HandleSpawn(const BuildingConfig& config);

  Ref<BuildingSpotController> buildingSpotController;
  Ref<BuildingSpotHighlightHandler> highlightHandler;
  Ref<TowerUpgradeRangeCircleController> towerUpgradeRangeCircleController;

  FIELDS(buildingSpotController, highlightHandler, towerUpgradeRangeCircleController)
};

}  // namespace ingame
