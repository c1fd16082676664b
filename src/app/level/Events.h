#pragma once

#include "sdk/events/EventBus.h"

namespace app {

/// A member's name is the key of that mode's save record.
enum class GameModeId { None, Main, Events, Tutorial };

enum class LevelState { Playing, LevelWon, LevelFailed, Abort, Inactive };

/// A level was started, and its scene is about to load.
struct PlayLevelEvent {
  app::GameModeId GameModeId = app::GameModeId::None;

  /// The selection index: a position among the mode's playable levels.
  int Index = 0;

  bool operator==(const PlayLevelEvent&) const = default;
};

/// A level was won, for the first time or again.
struct ProgressLevelEvent {
  app::GameModeId GameModeId = app::GameModeId::None;

  /// The won level's position in the mode's levels.
  int Progress = 0;

  bool operator==(const ProgressLevelEvent&) const = default;
};

/// Every level goes through Inactive, Playing, one of the three ends, and Inactive again.
struct LevelStateChangedEvent {
  app::LevelState LevelState = app::LevelState::Inactive;

  bool IsLevelComplete() const { return LevelState != app::LevelState::Playing; }

  /// Won, failed or aborted.
  bool IsLevelResolved() const { return IsLevelComplete() && LevelState != app::LevelState::Inactive; }
};

}  // namespace app
