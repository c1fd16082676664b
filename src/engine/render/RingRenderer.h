#pragma once

#include "engine/render/Renderer.h"

namespace engine {

/// A smooth circle round its object, whole or dashed, with an optional fill. Its line is as thick at any radius.
class RingRenderer final : public Renderer {
 public:
  void Draw(DrawList& list) override;

  /// To the middle of the line. At 0 nothing is drawn.
  float Radius() const { return radius; }
  void SetRadius(float value) { radius = value; }
  float Thickness() const { return thickness; }
  void SetThickness(float value) { thickness = value; }
  engine::Color Color() const { return color; }
  void SetColor(engine::Color value) { color = value; }
  engine::Color FillColor() const { return fillColor; }
  void SetFillColor(engine::Color value) { fillColor = value; }

 private:
  float radius = 1;
  float thickness = 0.06f;
  engine::Color color{1, 1, 1, 1};
  engine::Color fillColor{1, 1, 1, 0};
  float dashLength = 0;  ///< Above 0, dashes and gaps of about this length take turns.

  FIELDS_WITH(Renderer, Within(radius, 0.01, 100), Within(thickness, 0, 10), color, fillColor,
              Within(dashLength, 0, 100))
};

}  // namespace engine
