#pragma once

#include <optional>

#include "engine/render/Renderer.h"

namespace engine {

/// Something that fills its object's rectangle, which is measured in reference pixels. Under a canvas it is drawn in
/// the order of the tree. Outside one it is a renderer like any other, whose pixels are a sprite's
/// (`Sprite::UnitsPerPixel`).
class Graphic : public Renderer {
 public:
  Color GetColor() const { return color.value_or(DefaultColor()); }
  void SetColor(Color value) { color = value; }
  float Alpha() const { return GetColor().a; }
  void SetAlpha(float alpha) { color = GetColor().WithAlpha(alpha); }

  /// Whether it catches the pointer, even where it is transparent.
  bool BlocksInput() const { return blocksInput; }
  void SetBlocksInput(bool value) { blocksInput = value; }

  /// A point at the origin on a plain transform.
  Rect LocalRect() const;

  /// Adds its shapes, in the coordinates of LocalRect.
  virtual void DrawInRect(DrawList& list) = 0;
  void Draw(DrawList& list) final;

 protected:
  virtual Color DefaultColor() const { return Color::White; }

  std::optional<Color> color;
  bool blocksInput = true;

  FIELDS_WITH(Renderer, color, blocksInput)
};

}  // namespace engine
