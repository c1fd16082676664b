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

/// None outside the meta game.
app::WindowID CurrentWindow();
/// Null outside the meta game.
metagame::BaseWindow* TryGetCurrentWindow();

/// Where a tutorial's hand shows on the way, it follows the hand first, as that locks every other button.
/// Returns once the window is the current one; fails if taps don't get there.
void GoTo(Harness& game, app::WindowID target);

/// Taps the current window's way out once, and waits for it to go.
void Leave(Harness& game);

/// Follows a running tutorial's hand to the lesson's end, or until no hand shows for a while.
void FinishLesson(Harness& game);

}  // namespace playtest::Navigation
