#pragma once

#include "app/level/Waves.h"
#include "sdk/events/EventBus.h"
#include "sdk/timer/Timer.h"

namespace ingame {

enum class WaveState { None, BuildTime, Started, WaveRewardSelection, AllWavesCleared };

/// Raised on every assignment of the state, also of the same one.
struct WaveStateChangedEvent {
  ingame::WaveState WaveState = ingame::WaveState::None;

  /// The current wave's number, from 1; 0 before the first.
  int WaveIndex = 0;
};

/// A wave's build time has begun.
struct WaveCountDownStartedEvent {
  sdk::CountdownTimer::Ptr CountdownTimer;
  const app::Wave* Wave = nullptr;
};

/// The build time's rounded seconds have changed. The 0 comes half a second before the wave starts.
struct WaveCountDownEvent {
  int Second = 0;

  /// From 1 down to 0.
  float LeftTimePercent = 0.f;
  const Wave* CurrentWave = nullptr;
};

/// A wave has begun, once its build time is over.
struct WaveStartedEvent {
  const Wave* CurrentWave = nullptr;
};

/// Follows WaveStartedEvent at once.
struct WaveCountDownEndedEvent {};

/// A wave's last monster has died.
struct WaveEndedEvent {
  const Wave* EndedWave = nullptr;
  bool IsLastWave = false;
};

/// Every wave of the level is over.
struct AllWavesClearedEvent {
  int WaveCount = 0;
};

}  // namespace ingame
