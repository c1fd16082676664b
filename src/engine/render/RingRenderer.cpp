/*
 * Builds a ring from straight segments, each a stack of bands between two circles: first the fill
 * from the centre out to the radius, then the line over it as a faded edge, a solid core and
 * another faded edge. Dashes are runs of whole segments, so the dash count settles the segment
 * count.
 */
#include "engine/render/RingRenderer.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

constexpr float FullTurn = 2 * Pi;
constexpr int SmoothSegmentCount = 96;

/// A circle of one colour; a band blends from one to the next.
struct Edge {
  float radius;
  Color color;
};

Edge Transparent(float radius, Color color) { return {std::max(radius, 0.f), color.WithAlpha(0)}; }

void AddBand(DrawList& list, Vec2 from, Vec2 to, const Edge& inner, const Edge& outer) {
  list.AddGradient(Atlas::White(), {from * inner.radius, from * outer.radius, to * outer.radius, to * inner.radius},
                   {inner.color, outer.color, outer.color, inner.color});
}

}  // namespace

REGISTER_TYPE(RingRenderer);

void RingRenderer::Draw(DrawList& list) {
  if (radius <= 0 || list.PixelsPerUnit() <= 0) {
    return;
  }
  // The count is whole, so the dashes close evenly round the circle: radius 1 and dash length 0.5
  // give 6.28, cut to 6 dashes of about 0.52.
  const int dashCount = dashLength > 0 ? std::clamp(static_cast<int>(FullTurn * radius / dashLength / 2), 1, 200) : 1;
  // 6 dashes get 96 / 12 = 8 segments each; from 49 dashes on the division gives 0, so one is the
  // least.
  const int segmentsPerDash = std::max(SmoothSegmentCount / (2 * dashCount), 1);
  const int segmentCount = 2 * dashCount * segmentsPerDash;
  const auto direction = [&](int segment) {
    const float angle = FullTurn * static_cast<float>(segment) / static_cast<float>(segmentCount);
    return Vec2{std::cos(angle), std::sin(angle)};
  };

  // The line fades out over one pixel at each side, which is what makes it smooth.
  const float pixel = 1 / list.PixelsPerUnit();
  // A line thinner than a pixel has no core, only its two fades.
  const float solidHalf = std::max(thickness - pixel, 0.f) / 2;
  const Edge inner{std::max(radius - solidHalf, 0.f), color};
  const Edge outer{radius + solidHalf, color};
  for (int segment = 0; segment < segmentCount; ++segment) {
    const Vec2 from = direction(segment);
    const Vec2 to = direction(segment + 1);
    if (fillColor.a > 0) {
      AddBand(list, from, to, {0, fillColor}, {radius, fillColor});
    }
    const bool isGap = dashLength > 0 && segment / segmentsPerDash % 2 == 1;
    if (!isGap && thickness > 0) {
      AddBand(list, from, to, Transparent(inner.radius - pixel, color), inner);
      AddBand(list, from, to, inner, outer);
      AddBand(list, from, to, outer, Transparent(outer.radius + pixel, color));
    }
  }
}

}  // namespace engine
