#pragma once

#include "app/services/ServiceField.h"
#include "app/sound/SoundId.h"
#include "engine/tween/Tween.h"

namespace engine {
class Sprite;
}

namespace app {
class ButtonController;
class GeneralNotificationVisualizer;
class ImageController;
class MetaGameBuildingUpgradeable;
class SoundService;
class TextController;
class UnitConfigService;
class UpgradeService;
struct MetaGameUpgradeSuccessEvent;
}  // namespace app

namespace metagame {

class BuyUnitUpgradeButtonController;
class UnitCurrencyFillbar;

/// A building's card: its picture and level, and what the next level takes. A tap opens its details.
class UnitCardConroller final : public Component {
 public:
  /// False when the building cannot be upgraded.
  bool Init(const std::string& unitId);
  Sequence AnimateIn();

  int GetLevel() const { return _level; }
  const std::string& UnitId() const { return _unitId; }

 private:
  void OnEnable() override;
  void OnDisable() override;

  void SetLevel(int level);
  void OnUpgradeSuccess(const MetaGameUpgradeSuccessEvent& event);
  void RequestUpgradeDialog();
  void PlaySound();

  Ref<ImageController> iconImageController;
  Ref<TextController> levelTextController;
  Ref<TextController> titleTextController;
  Ref<UnitCurrencyFillbar> fillbar;
  Ref<BuyUnitUpgradeButtonController> buyButton;
  Ref<ButtonController> clickButton;

  /// What the pop-in scales.
  Ref<Transform> panel;

  /// Switched off and on after a level-up, so that what it plays on enabling plays again.
  Ref<GameObject> arrow;
  Ref<GeneralNotificationVisualizer> notificationVisualizer;
  bool playPopInSound = false;
  SoundId popInSoundId;

  /// Shown for a building that has no picture.
  const Sprite* cardImage = nullptr;

  std::string _unitId;
  int _level = 1;
  const MetaGameBuildingUpgradeable* _upgradeable = nullptr;
  Sequence _inSq;
  AppServiceField<UnitConfigService> _unitService;
  AppServiceField<UpgradeService> _upgradeService;
  AppServiceField<SoundService> _soundService;

  FIELDS(Required(iconImageController), Required(levelTextController), titleTextController, Required(fillbar),
         Required(buyButton), Required(clickButton), Required(panel), Required(arrow), Required(notificationVisualizer),
         playPopInSound, popInSoundId, cardImage)
};

}  // namespace metagame
