#pragma once

#include <span>

#include "engine/core/Math.h"

namespace engine {

/// A key by its place on the keyboard. The values are USB usage ids, so a window's scan code can be cast to it.
enum class Key {
  // clang-format off
  A = 4, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
  Digit1, Digit2, Digit3, Digit4, Digit5, Digit6, Digit7, Digit8, Digit9, Digit0,
  Enter, Escape, Backspace, Tab, Space,
  Backquote = 53,
  F1 = 58, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12,
  Right = 79, Left, Down, Up,
  LeftControl = 224, LeftShift, LeftAlt,
  // clang-format on
};

/// One thing that a finger or the mouse did. Positions are screen pixels from the lower left corner.
struct PointerInput {
  enum class Kind { Down, Move, Up, Cancel, Wheel };

  Kind kind = Kind::Move;
  int pointer = 0;
  Vec2 position{};
  Vec2 wheel{};
};

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

/// A finger on the screen, or the mouse while its button is held. It is still listed in the frame in which it lifts.
struct Touch {
  int pointer = 0;
  TouchPhase phase = TouchPhase::Began;
  Vec2 position{};
  Vec2 delta{};
};

/// The state of fingers and keys. The window, or a test, feeds it at any time; what was fed takes effect at the start
/// of the next frame and holds for the whole of it.
namespace Input {

/// The mouse is pointer 0; fingers have any other id.
void FeedPointerDown(Vec2 position, int pointer = 0);
void FeedPointerMove(Vec2 position, int pointer = 0);
void FeedPointerUp(Vec2 position, int pointer = 0);
/// `notches` is positive for a wheel turned up, or tilted right.
void FeedWheel(Vec2 position, Vec2 notches);
void FeedKey(Key key, bool down);
/// Lets go of every key and cancels every touch, without a click. For when the window loses the focus.
void FeedReleaseAll();

bool IsHeld(Key key);
bool WasPressed(Key key);
bool WasReleased(Key key);
/// The arrows and WASD: each axis is -1, 0 or 1, with y up.
Vec2 Axes();

std::span<const Touch> Touches();
/// Where a pointer was last seen.
Vec2 PointerPosition();
/// Whether any pointer went down in this frame.
bool WasPointerPressed();
/// This frame's pointer events, in order.
std::span<const PointerInput> PointerInputs();

}  // namespace Input
}  // namespace engine
