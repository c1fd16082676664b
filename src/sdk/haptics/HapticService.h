#pragma once

#include "sdk/Prelude.h"

namespace sdk {

enum class HapticType {
  None = -1,
  Selection,
  Success,
  Warning,
  Failure,
  LightImpact,
  MediumImpact,
  HeavyImpact,
  RigidImpact,
  SoftImpact,
};

/// Vibrates, when the device can, the player wants it and the configuration allows it on this platform.
namespace HapticService {

Task<> Initialize(CancellationToken token);
void Dispose();

bool CanPlayHaptics();
bool IsDeviceSupported();
bool IsPlatformEnabled();

/// The vibration setting reports its changes here.
void EnableVibrations(bool isEnabled);
void PlayHapticFeedback(HapticType hapticType);

}  // namespace HapticService
}  // namespace sdk
