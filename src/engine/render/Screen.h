#pragma once

#include <optional>

#include "engine/core/Math.h"

namespace engine {

/// The phone's screen: the window, less the bars at its sides where it is wider than 3:4. Screen points are pixels from
/// its lower left corner. It has a size without a window too.
class Screen {
 public:
  static constexpr Vec2 ReferenceSize{1080, 1920};
  static constexpr float WidestAspect = 3.f / 4.f;

  static Vec2 Size();
  static float Width() { return Size().x; }
  static float Height() { return Size().y; }
  static float Aspect() { return Width() / Height(); }

  /// The part that no notch or rounded corner hides: all of it, unless another was injected.
  static Rect SafeArea();
  static void SetSafeArea(std::optional<Rect> area);

  static Vec2 WindowSize();
  static void SetWindowSize(int width, int height);
  /// Where the screen lies in the window, in pixels from the window's lower left corner.
  static Rect Viewport();
};

}  // namespace engine
