#pragma once

#include "app/windows/OpensWindow.h"
#include "engine/tween/Tween.h"
#include "metagame/windows/BaseWindow.h"
#include "sdk/settings/Settings.h"

namespace metagame {

/// Its rows look after themselves.
class SettingsWindow final : public BaseWindow {
 public:
  WindowID WindowId() const override { return WindowID::Settings; }
};

/// Opens the settings window.
class SettingsButtonController final : public Component, public app::IOpensWindowOnClick {
  void OnCreate() override;
  const ButtonController* OpeningButton() const override { return settingsButton.Get(); }
  WindowID OpenedWindow() const override { return WindowID::Settings; }

  Ref<ButtonController> settingsButton;

  FIELDS(Required(settingsButton))
};

/// A row that shows one setting as the width of a fill, which is authored full. It hides where the setting is inactive.
class SettingsPanelController : public Component {
 public:
  /// What it shows and changes; no other row of its window may drive the same.
  virtual const ISetting& Setting() const = 0;

 protected:
  /// An override calls it first.
  void OnCreate() override { _maxPosition = knobTransform->SizeDelta().x; }

  /// From 0 to 1.
  void SetKnob(float value);
  void AnimateKnob(float value);
  float MaxPosition() const { return _maxPosition; }

 private:
  void OnStart() override { SetActive(Setting().IsSettingActive()); }
  void OnDisable() override { _knobMovementTween.Kill(/*complete=*/true); }
  Vec2 KnobSize(float value) const { return {_maxPosition * value, knobTransform->SizeDelta().y}; }

  Ref<RectTransform> knobTransform;
  float knobMovementDuration = 0.1f;
  Ease knobMovementEase = Ease::Linear;

  float _maxPosition = 0.f;
  Tween _knobMovementTween;

  FIELDS(Required(knobTransform), Within(knobMovementDuration, 0, 60), knobMovementEase)
};

/// A switch, which is saved at once.
class ButtonSettingsPanel final : public SettingsPanelController {
 public:
  const ISetting& Setting() const override { return *setting; }

 private:
  void OnCreate() override;
  void Toggle();

  Ref<ButtonController> button;
  std::shared_ptr<BoolSetting> setting;

  FIELDS_WITH(SettingsPanelController, Required(button), Required(setting))
};

/// A slider, which applies while it is dragged and is saved when the finger lifts.
class SliderSettingsPanel final : public SettingsPanelController, public PointerHandler {
 public:
  void OnPointerDown(const PointerEvent& event) override;
  void OnPointerMove(const PointerEvent& event) override;
  void OnPointerUp(const PointerEvent&) override;
  const ISetting& Setting() const override { return *setting; }

 private:
  void OnCreate() override;

  /// The track, with its pivot at the empty end.
  Ref<RectTransform> knobParentTransform;
  Ref<GameObject> pointerCatcherObject;
  std::shared_ptr<FloatSetting> setting;
  bool _isDraggingKnob = false;

  FIELDS_WITH(SettingsPanelController, Required(knobParentTransform), pointerCatcherObject, Required(setting))
};

/// The row for stores that require a way to restore purchases. The desktop's does not, so it hides.
class RestorePurchasesSetting final : public Component {
  void OnCreate() override { SetActive(false); }

  Ref<ButtonController> restoreButton;

  FIELDS(restoreButton)
};

}  // namespace metagame
