#pragma once

#include "app/windows/WindowID.h"
#include "support/Harness.h"

namespace metagame {
class BaseWindow;
}

/// The way through the meta game's windows by taps, as a player finds it. From wherever it is, it backs out through
/// each window's own way out (its close button, or the one button that it offers) until a tab is in reach, then takes
/// the tab and the buttons that lead on to the window asked for.
namespace playtest::Navigation {

/// The meta game was left on the way, for a level that random taps or a tutorial started.
class LeftMetaGame : public Failure {
 public:
  using Failure::Failure;
};

/// None outside the meta game.
app::WindowID CurrentWindow();
/// Null outside the meta game.
metagame::BaseWindow* TryGetCurrentWindow();

/// Where a tutorial's hand shows on the way, it follows the hand first, as that locks every other button. It waits out
/// what covers a window for a while: a video, and a scene change under way; a window that the game closes meanwhile
/// is left behind. Throws LeftMetaGame if the meta game is left on the way.
/// Returns once the window is the current one; fails if taps don't get there.
void GoTo(Harness& game, app::WindowID target);

/// Taps the current window's way out once, and waits for it to go. A video, or a scene change under way, is waited
/// out first.
void Leave(Harness& game);

/// Follows a running tutorial's hand to the lesson's end, or until no hand shows for a while.
void FinishLesson(Harness& game);

}  // namespace playtest::Navigation
