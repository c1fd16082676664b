/*
 * Lets a haptic preset through to the device only when the device supports it, the player's switch
 * is on and the platform is enabled. Initialize loads the config and copies the switch into a
 * flag, which the setting then updates through EnableVibrations. Without a config, before
 * Initialize or after Dispose, the queries answer false and playing does nothing.
 */
#include "sdk/haptics/HapticService.h"

#include "sdk/haptics/HapticConfig.h"

namespace sdk {

/// A computer, which has nothing to vibrate with.
class DesktopHapticDevice final : public IHapticDevice {
 public:
  bool IsSupported() const override { return false; }
  Platform GetPlatform() const override { return Platform::Other; }
  void PlayPreset(HapticType) override {}
  void Stop() override {}
};

REGISTER_TYPE(HapticConfig, VibrationEnableSetting, DesktopHapticDevice);

}  // namespace sdk

namespace sdk::HapticService {
namespace {

HapticConfig* config = nullptr;
bool hapticsEnabled = false;

// Null without a config or without a device in it, so a non-null result also proves that config
// may be read.
IHapticDevice* Device() { return config ? config->device.get() : nullptr; }

}  // namespace

Task<> Initialize(CancellationToken token) {
  token.ThrowIfCancelled();
  config = &ConfigLoader::Load<HapticConfig>();
  hapticsEnabled = config->VibrationSetting().GetValue();
  co_return;
}

void Dispose() {
  // Stops first, since the device is reached through config.
  if (Device()) Device()->Stop();
  config = nullptr;
}

bool CanPlayHaptics() { return IsDeviceSupported() && hapticsEnabled && IsPlatformEnabled(); }
bool IsDeviceSupported() { return Device() && Device()->IsSupported(); }

bool IsPlatformEnabled() {
  if (!Device()) return false;
  switch (Device()->GetPlatform()) {
    case IHapticDevice::Platform::Android: return config->androidEnabled;
    case IHapticDevice::Platform::iOS: return config->iOSEnabled;
    case IHapticDevice::Platform::Other: break;
  }
  return false;
}

void EnableVibrations(bool isEnabled) { hapticsEnabled = isEnabled; }

void PlayHapticFeedback(HapticType hapticType) {
  if (CanPlayHaptics()) Device()->PlayPreset(hapticType);
}

}  // namespace sdk::HapticService
