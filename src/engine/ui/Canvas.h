#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/render/Renderer.h"

namespace engine {

enum class CanvasMode {
  /// Covers the screen and lies before the main camera, so that its objects have positions in the camera's world.
  /// Without a camera it is an overlay.
  Camera,
  /// Covers the screen; the world positions of its objects are screen pixels.
  Overlay,
  /// Stands in the world and is sorted with it. A scale of `Sprite::UnitsPerPixel` gives it the sprites' pixels.
  World,
};

/// The root of a tree of UI, which it draws in the order of that tree. Canvases that cover the screen are drawn over
/// the world, by their sorting order; one of a negative order gets the pointer only after the world's canvases.
///
/// A canvas inside another takes its root's mode. With `overrideSorting` its subtree has an order of its own, and
/// is free of the clips above it.
class Canvas final : public Renderer {
 public:
  /// The outermost canvas at or above an object, or null.
  static Canvas* RootOf(const Transform& transform);

  /// The live canvases that lie in no other.
  static std::vector<Canvas*> Roots();

  CanvasMode Mode() const { return mode; }
  void SetMode(CanvasMode value);
  bool OverridesSorting() const { return overrideSorting; }
  void SetOverrideSorting(bool value) { overrideSorting = value; }

  /// Screen pixels to a reference pixel: (width / 1080)^(1 - match) x (height / 1920)^match. Without a match it is
  /// the largest scale at which all of the reference screen fits.
  float ScaleFactor() const { return ScaleFor(match); }
  static float ScaleFor(std::optional<float> match);
  std::optional<float> Match() const { return match; }
  void SetMatch(std::optional<float> value);

  /// From the world positions of a root canvas's objects to screen pixels.
  Affine WorldToScreen() const;

  /// Follows the screen's size and the camera. It runs in every frame's layout.
  void FitToScreen();

  void Enqueue(RenderQueue& queue) override;
  void Draw(DrawList& list) override;
  bool DrawsDescendants() const override { return true; }

 private:
  void OnAssembled() override;
  void OnEnable() override;
  void OnDisable() override;

  CanvasMode mode = CanvasMode::Camera;
  bool overrideSorting = false;
  std::optional<float> match;

  FIELDS_WITH(Renderer, mode, overrideSorting, match)
};

/// Where an object's pivot is on the screen, in pixels, whether it is part of a canvas or of the world.
Vec2 ScreenPosition(const Transform& transform);

/// The same for its rectangle; a plain transform gives a point.
Rect ScreenRect(const Transform& transform);

/// The point under a screen pixel: in an object's own coordinates, and in those that its Position() is given in.
Vec2 ScreenToLocalPoint(const Transform& transform, Vec2 screenPoint);
Vec2 ScreenToWorldPoint(const Transform& transform, Vec2 screenPoint);

/// The canvas whose sorting order an object's drawing and hits take: the nearest that sorts on its own, or the root.
const Canvas* SortingCanvas(const Transform& transform);

/// A canvas's sortingOrder as a place to blame: where it was written, or else where the canvas was.
std::string WhereSortingOrderIs(const Canvas& canvas);

}  // namespace engine
