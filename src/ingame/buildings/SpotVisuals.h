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

  FIELDS(Required(buildingSpotController), Required(spotVisual), Required(icon))
};

/// Lowers a site's price tag and progress bar below the hero's feet while he stands on the site above them, and lets
/// them rise back as he leaves, so that they never lie over his feet.
class HeroClearance final : public Component {
  void OnCreate() override;
  void OnLateUpdate() override;
  /// How far down the tags should be for where the hero stands now.
  float WantedDrop() const;

  std::vector<Ref<Transform>> tags;
  /// World units between the hero's feet and the top of the highest tag.
  float gap = 0.2f;
  /// Seconds in which the tags make up most of the way.
  float followTime = 0.08f;

  std::vector<Vec2> _homes;
  Rect _reach;
  float _drop = 0.f;
  InGameServiceField<UnitService> _unitService;

  FIELDS(Distinct(tags), gap, Within(followTime, 0, 60))
};

/// Lets a tower's spot preview that tower's range.
class TowerBuildingSpotController final : public Component {
  void OnCreate() override;
  void HandleSpawn(const BuildingConfig& config);

  Ref<BuildingSpotController> buildingSpotController;
  Ref<BuildingSpotHighlightHandler> highlightHandler;
  Ref<TowerUpgradeRangeCircleController> towerUpgradeRangeCircleController;

  FIELDS(Required(buildingSpotController), Required(highlightHandler), Required(towerUpgradeRangeCircleController))
};

}  // namespace ingame
