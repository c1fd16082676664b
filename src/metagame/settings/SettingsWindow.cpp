#include "metagame/settings/SettingsWindow.h"

#include <limits>
#include <set>

#include "engine/assets/Documents.h"
#include "engine/core/Names.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/TreeLoader.h"
#include "engine/tween/Tweens.h"

namespace metagame {

REGISTER_TYPE(SettingsWindow, SettingsButtonController, ButtonSettingsPanel, SliderSettingsPanel,
              RestorePurchasesSetting);
// The finger is measured along the track, and the fill that shows the value grows inside it.
LIES_INSIDE(SliderSettingsPanel, knobTransform, knobParentTransform);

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

namespace {

/// How well a row's name says the best of the keys that no row drives; as badly as can be, of none.
int HowWellNameSaysAny(const SettingsPanelController& row, const std::vector<std::string>& keys) {
  int best = -std::numeric_limits<short>::max();
  for (const std::string& key : keys) best = std::max(best, HowWellNameSays(row.GetGameObject().Name(), key));
  return best;
}

/// Two rows of one window that drive one setting leave another without a row (both sliders on the sound effects, and
/// the music never turned down). Of the two, the row whose name says the setting less is the one that was changed; of
/// equals, the one whose name says better a setting of that kind that no row drives (the "Music" row, of the music's
/// level); else the later.
void CheckRowsDriveTheirOwnSettings() {
  for (const BaseWindow* window : Scenes::FindWrittenComponents<BaseWindow>()) {
    const auto rows =
        window->GetGameObject().GetComponentsInChildren<SettingsPanelController>(/*includeInactive=*/true);
    std::set<std::string> driven;
    for (const SettingsPanelController* row : rows) driven.insert(row->Setting().SettingKey());
    std::map<std::string, const SettingsPanelController*> first;
    for (const SettingsPanelController* row : rows) {
      const std::string key = row->Setting().SettingKey();
      const auto [found, isNew] = first.try_emplace(key, row);
      if (isNew) continue;
      const SettingsPanelController* earlier = found->second;
      std::vector<std::string> undriven = row->Setting().KeysOfKind();
      std::erase_if(undriven, [&](const std::string& other) { return driven.contains(other); });
      const auto rank = [&](const SettingsPanelController& of) {
        return std::pair(HowWellNameSays(of.GetGameObject().Name(), key), -HowWellNameSaysAny(of, undriven));
      };
      const bool blamesEarlier = rank(*earlier) < rank(*row);
      const SettingsPanelController* culprit = blamesEarlier ? earlier : row;
      const SettingsPanelController* other = blamesEarlier ? row : earlier;
      const auto field = Types::Of(*culprit).fields(*culprit).Find("setting");
      if (!field) continue;
      Assets::RefuseValue(field->value, "setting",
                          fmt::format("the row {} drives the setting {} too, so one of the window's settings has no "
                                      "row; each row must drive its own",
                                      other->GetGameObject().Name(), key));
    }
  }
}

}  // namespace

REGISTER_CONTENT_CHECK(CheckRowsDriveTheirOwnSettings);

}  // namespace metagame
