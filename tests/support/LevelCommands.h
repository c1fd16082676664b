#pragma once

#include "app/level/Events.h"
#include "support/Harness.h"

namespace playtest {

/// Lets a game that has just booted come up in the meta game, as it does after the tutorial level, but with
/// every one-time tutorial done.
void SkipFirstSession(Harness& game);

/// Jumps into a level without paying, unlocking the mode and the levels before it. Returns once it is being played.
void StartLevel(Harness& game, app::GameModeId modeId, int levelIndex);

/// Waits until the meta game has come up.
void AwaitMetaGame(Harness& game);

}  // namespace playtest
