#pragma once

#include "sdk/core/ConfigLoader.h"
#include "sdk/haptics/HapticService.h"
#include "sdk/settings/Settings.h"

namespace sdk {

/// What makes a device vibrate.
class IHapticDevice : public Object {
 public:
  enum class Platform { Android, iOS, Other };

  virtual bool IsSupported() const = 0;
  virtual Platform GetPlatform() const = 0;
  virtual void PlayPreset(HapticType preset) = 0;
  virtual void Stop() = 0;
};

/// The player's switch for vibration. It is offered wherever the device could vibrate.
class VibrationEnableSetting final : public BoolSetting {
 public:
  bool IsSettingActive() const override {
    return HapticService::IsDeviceSupported() && HapticService::IsPlatformEnabled();
  }

  std::string SettingKey() const override { return "Vibration_Enabled"; }

 private:
  void OnValueChange(bool value) override { HapticService::EnableVibrations(value); }
};

/// The haptic service's settings: the platforms that vibrate, the device, and the player's switch.
class HapticConfig final : public BaseSdkConfig {
 public:
  BoolSetting& VibrationSetting() { return _vibrationSetting; }

  bool androidEnabled = false;
  bool iOSEnabled = false;
  std::shared_ptr<IHapticDevice> device;

 private:
  VibrationEnableSetting _vibrationSetting;

  FIELDS(androidEnabled, iOSEnabled, device)
};

}  // namespace sdk
