#pragma once

#include <vector>

#include "engine/render/Renderer.h"

namespace engine {

class Sprite;

/// A line through a list of points: plain, a sprite stretched along each segment, or a sprite repeated as dots that are
/// spread evenly over its whole length.
class LineRenderer final : public Renderer {
 public:
  void Draw(DrawList& list) override;
  /// A line runs between two points at least: content gives none, for the code to set, or two or more.
  void OnAssembled() override;

  const std::vector<Vec2>& Points() const { return points; }
  void SetPoints(std::vector<Vec2> value) { points = std::move(value); }
  /// Grows the list where it is too short.
  void SetPoint(int index, Vec2 point);
  void SetPointCount(int count);
  float Length() const;

  bool UsesWorldSpace() const { return useWorldSpace; }
  void SetUseWorldSpace(bool value) { useWorldSpace = value; }
  float Width() const { return width; }
  void SetWidth(float value) { width = value; }
  engine::Color Color() const { return color; }
  void SetColor(engine::Color value) { color = value; }
  float Alpha() const { return color.a; }
  void SetAlpha(float alpha) { color.a = alpha; }

 private:
  Affine PointsToWorld() const;
  void DrawSegments(DrawList& list, const Paint& paint) const;
  void DrawDots(DrawList& list, const Paint& paint) const;

  std::vector<Vec2> points;
  bool useWorldSpace = false;
  float width = 0.1f;
  engine::Color color{1, 1, 1, 1};
  bool additive = false;
  const Sprite* sprite = nullptr;  ///< Its right points along the line.
  float dotSpacing = 0;            ///< Above 0, the sprite is repeated about this far apart.
  float dotSpeed = 0;              ///< Dots a second that march past, towards the end.

  FIELDS_WITH(Renderer, points, useWorldSpace, Within(width, 0, 10), color, additive, sprite,
              Within(dotSpacing, 0, 100), Within(dotSpeed, -100, 100))
};

}  // namespace engine
