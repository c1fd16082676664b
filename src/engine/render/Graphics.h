#pragma once

#include "engine/core/Callback.h"
#include "engine/render/DrawList.h"

namespace engine {

/// Turns the loaded scenes into a frame's draw list: the world through the main camera, its vignette, then the overlay.
class Graphics {
 public:
  /// Raised after the world was drawn, with the list's view set to screen pixels. The UI draws its screen canvases
  /// here.
  static Signal<DrawList&>& DrawingOverlay();

  /// Needs no GL. The list is good until the next call.
  static const DrawList& BuildFrame();
  /// The colour behind everything.
  static Color BackgroundColor();
  /// What the window shows beside a screen narrower than itself, in window pixels; empty without a side backdrop.
  static const DrawList& BuildSides();
  /// How many draw calls the frame built last takes.
  static int DrawCallCount();
};

}  // namespace engine
