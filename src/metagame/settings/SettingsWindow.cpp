#include "metagame/settings/SettingsWindow.h"

#include "engine/tween/Tweens.h"

namespace metagame {

REGISTER_TYPE(SettingsWindow, SettingsButtonController, ButtonSettingsPanel, SliderSettingsPanel,
              RestorePurchasesSetting);

void SettingsButtonController::OnCreate() {
  settingsButton->SetOnClick([] { WindowExtensions::Open(WindowData(WindowID::Settings, RequestType::Push)); });
}

void SettingsPanelController::SetKnob(float value) { knobTransform->SetSizeDelta(KnobSize(value)); }

void SettingsPanelController::AnimateKnob(float value) {
  _knobMovementTween.Kill();
  _knobMovementTween =
      Tweens::SizeDelta(*knobTransform, KnobSize(value), knobMovementDuration).SetEase(knobMovementEase);
}

void ButtonSettingsPanel::OnCreate() {
  SettingsPanelController::OnCreate();
  button->SetOnClick({this, &ButtonSettingsPanel::Toggle});
  if (!setting->GetValue()) SetKnob(0.f);
}

void ButtonSettingsPanel::Toggle() {
  setting->Toggle();
  AnimateKnob(setting->GetValue() ? 1.f : 0.f);
}

void SliderSettingsPanel::OnCreate() {
  SettingsPanelController::OnCreate();
  SetKnob(setting->GetValue());
}

void SliderSettingsPanel::OnPointerDown(const PointerEvent& event) {
  if (event.hitObject != pointerCatcherObject) return;
  _isDraggingKnob = true;
  setting->SetIsChangingSetting(true);
}

void SliderSettingsPanel::OnPointerMove(const PointerEvent& event) {
  if (!_isDraggingKnob) return;
  const float value = InverseLerp(0.f, MaxPosition(), ScreenToLocalPoint(*knobParentTransform, event.position).x);
  SetKnob(value);
  setting->SetValue(value);
}

void SliderSettingsPanel::OnPointerUp(const PointerEvent&) {
  if (std::exchange(_isDraggingKnob, false)) setting->SetIsChangingSetting(false);
}

}  // namespace metagame
