#pragma once

#include "sdk/save/SaveService.h"

namespace sdk {

/// One setting's value, as text.
struct SettingsSaveData : ISaveData {
  std::string value;

  FIELDS(value)
};

/// The player's settings: one small text for each key.
namespace SettingsService {

inline constexpr std::string_view SaveContext = "Settings";

void SetValue(std::string value, std::string_view key);
std::string GetValue(std::string_view key, std::string defaultValue);

}  // namespace SettingsService

/// Something a settings panel shows, as long as it is active on this device.
class ISetting : public Object {
 public:
  virtual bool IsSettingActive() const = 0;
  virtual std::string SettingKey() const = 0;
  /// The keys of every setting of its kind, as one for each sound channel.
  virtual std::vector<std::string> KeysOfKind() const { return {SettingKey()}; }
};

/// A switch, on until the player turns it off.
class BoolSetting : public ISetting {
 public:
  void Toggle();
  bool GetValue() const;
  void SaveSetting(bool value) const;

 protected:
  virtual void OnValueChange(bool value) = 0;
};

/// A slider, at 1 until the player moves it. Each value of an edit applies at once; only the last is saved.
class FloatSetting : public ISetting {
 public:
  void SetIsChangingSetting(bool isChanging);
  void SetValue(float value);
  float GetValue() const;
  void SaveSetting(float value) const;

 protected:
  virtual void OnValueChanged(float value) = 0;

 private:
  float _cachedValue = 0.f;
};

}  // namespace sdk
