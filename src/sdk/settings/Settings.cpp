/*
 * Keeps each setting as text under its key and turns it into a bool or a float again on every
 * read. A switch saves its new value, then reports it. A slider's edit goes through a cached
 * value: SetIsChangingSetting(true), SetValue for each move, then SetIsChangingSetting(false),
 * which saves.
 */
#include "sdk/settings/Settings.h"

#include <charconv>

#include "sdk/logger/Logger.h"

namespace sdk {

void SettingsService::SetValue(std::string value, std::string_view key) {
  SaveService::Save(SaveContext, key, SettingsSaveData{.value = std::move(value)});
}

std::string SettingsService::GetValue(std::string_view key, std::string defaultValue) {
  return SaveService::LoadOrUse(SettingsSaveData{.value = std::move(defaultValue)}, SaveContext, key).value;
}

void BoolSetting::Toggle() {
  const bool value = !GetValue();
  SaveSetting(value);
  OnValueChange(value);
}

bool BoolSetting::GetValue() const { return SettingsService::GetValue(SettingKey(), "true") == "true"; }

void BoolSetting::SaveSetting(bool value) const { SettingsService::SetValue(value ? "true" : "false", SettingKey()); }

void FloatSetting::SetIsChangingSetting(bool isChanging) {
  if (isChanging) {
    // An edit that ends without a SetValue then saves the value it began with.
    _cachedValue = GetValue();
    return;
  }
  SaveSetting(_cachedValue);
  OnValueChanged(_cachedValue);
  _cachedValue = 0.f;
}

void FloatSetting::SetValue(float value) {
  _cachedValue = value;
  OnValueChanged(value);
}

float FloatSetting::GetValue() const {
  const std::string text = SettingsService::GetValue(SettingKey(), "1");
  float value = 0.f;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // from_chars also accepts "inf" and "nan", and stops without an error at the x of "0.5x"; both
  // count as damaged.
  if (error == std::errc{} && end == text.data() + text.size() && std::isfinite(value)) return value;
  Logger::LogWarning(this, "The setting " + SettingKey() + " is damaged");
  return 1.f;
}

void FloatSetting::SaveSetting(float value) const { SettingsService::SetValue(fmt::to_string(value), SettingKey()); }

}  // namespace sdk
