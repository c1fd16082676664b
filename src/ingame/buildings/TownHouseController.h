#pragma once

#include "engine/tween/Tween.h"
#include "ingame/buildings/BuildingController.h"

namespace engine {
class Image;
}

namespace ingame {

class CameraService;
class TownHouseController;

/// The medal that the town house has earned, and the health that earned it.
struct TownHouseHpBonusResult {
  TownHouseHpBonusStates townHouseHpBonusState = TownHouseHpBonusStates::Bronze;
  const Sprite* sprite = nullptr;
  float currentPercentage = 0.f;
};

/// Shows the medal for the town house's health, and swaps it as that changes.
class TownHouseHpBonusController final : public Component {
 public:
  /// Starts from the medal for full health.
  void Initialize(TownHouseController& townHouse);
  void TryChangeBonus();
  TownHouseHpBonusResult GetResult() const;

 private:
  const std::vector<TownHouseHpBonus>& Bonuses() const;
  void ShowCurrentMedal();

  Ref<Image> medalImage;
  float scaleDuration = 0.2f;
  Curve scaleCurve = Ease::Linear;

  Tween _scaleSq;
  Vec2 _initScale{1.f};
  Ref<TownHouseController> _townHouse;
  const TownHouseHpBonus* _currentBonus = nullptr;

  FIELDS(Required(medalImage), Within(scaleDuration, 0, 60), scaleCurve)
};

/// The building that the monsters march on. It stays in the level when it dies, so that it can be revived.
class TownHouseController final : public BuildingController {
 public:
  void Spawn(bool isRespawn) override;
  void TakeDamage(const DamageData& damageData) override;

  /// A little above its doorstep.
  Vec2 Position() const override { return BuildingController::Position() + Vec2(0.f, 0.3f); }

  ConfigClass TakenConfig() const override { return ConfigClass::Of<app::TownHouseConfig>(); }
  const app::TownHouseConfig& TownHouseConfig() const { return static_cast<const app::TownHouseConfig&>(BaseConfig()); }
  TownHouseHpBonusResult HpBonusResult() const { return townHouseHpBonusController->GetResult(); }

 private:
  void OnEnable() override;
  void OnDisable() override;
  void HandleHealthChange() { townHouseHpBonusController->TryChangeBonus(); }

  Ref<TownHouseHpBonusController> townHouseHpBonusController;
  InGameServiceField<CameraService> _cameraService;

  FIELDS_WITH(BuildingController, Required(townHouseHpBonusController))
};

}  // namespace ingame
