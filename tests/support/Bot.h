#pragma once

#include "support/Harness.h"

namespace playtest {

enum class BotStyle {
  Fighter,  ///< Builds whatever it can afford, meets the monsters and keeps its distance.
  Idler     ///< Takes rewards, and otherwise stands still.
};

/// Plays the running level through the stick and the buttons until its result window has been dismissed. It declines
/// every revive. True for a win.
bool PlayLevel(Harness& game, BotStyle style);

}  // namespace playtest
