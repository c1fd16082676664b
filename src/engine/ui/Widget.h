#pragma once

#include <optional>

#include "engine/scene/Component.h"

namespace engine {

/// What an object of a canvas inherits from its ancestors.
struct CanvasState {
  /// From the world to screen pixels: for hits, and for drawing, which a pressed button bends.
  Affine view;
  Affine drawView;
  /// In screen pixels.
  Rect clip;
  float opacity = 1.f;
  bool blocksInput = true;
  int order = 0;
};

/// Throws ContentError for a component whose object has a plain transform.
void RequireRect(const Component& component);

/// A part of the UI that draws nothing itself, but changes how its object and all below it are drawn or hit.
class Widget : public Component {
 public:
  virtual void Affect(CanvasState&) const {}

  /// Where it catches the pointer, in its object's coordinates.
  virtual std::optional<Rect> HitRect() const { return std::nullopt; }
};

/// Fades its subtree, locks its controls or lets the pointer through it. The three are independent: a group of
/// alpha 0 still blocks.
class CanvasGroup final : public Widget {
 public:
  float Alpha() const { return alpha; }
  void SetAlpha(float value) { alpha = Clamp01(value); }
  bool IsInteractable() const { return interactable; }
  void SetInteractable(bool value) { interactable = value; }
  bool BlocksInput() const { return blocksInput; }
  void SetBlocksInput(bool value) { blocksInput = value; }

  /// Whether all groups at and above an object are interactable.
  static bool AllowInteraction(const Transform& transform);

  void Affect(CanvasState& state) const override;

 private:
  float alpha = 1.f;
  bool interactable = true;
  bool blocksInput = true;

  FIELDS(Within(alpha, 0, 1), interactable, blocksInput)
};

/// Confines the drawing and the hits of its subtree to its rectangle.
class RectClip : public Widget {
 public:
  void Affect(CanvasState& state) const override;

 protected:
  void OnAssembled() override { RequireRect(*this); }
};

/// An invisible surface that catches the pointer: the area of the stick, or of the map.
class HitArea final : public Widget {
 public:
  std::optional<Rect> HitRect() const override;

 private:
  void OnAssembled() override { RequireRect(*this); }
};

}  // namespace engine
