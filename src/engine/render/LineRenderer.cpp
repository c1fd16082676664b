/*
 * Draws a line through its points in one of two ways. With a sprite and a dotSpacing above 0,
 * DrawDots walks the whole line in the space of the points; otherwise DrawSegments gives each
 * segment a transform of its own and draws a sliced sprite or a soft-edged bar. Both replace the
 * transform set by the queue, so that world-space points are not placed twice.
 */
#include "engine/render/LineRenderer.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "engine/assets/Assets.h"
#include "engine/core/Time.h"
#include "engine/render/Sprite.h"

namespace engine {
namespace {

constexpr float MaxDots = 10000.f;

/// A rectangle whose long sides fade out over one pixel, so that it shows no steps when it is turned.
void AddSmoothBar(DrawList& list, const Rect& rect, const Paint& paint) {
  // At 100 pixels a unit, a bar 0.1 high has its edges at -0.055, -0.045, 0.045 and 0.055, so half
  // opacity falls on the true edge of 0.05. A bar thinner than a pixel keeps only the two fades.
  // Just the height of the rectangle is used: the bar is centred on y 0.
  const float pixel = 1 / list.PixelsPerUnit();
  const float half = std::max(rect.Height() - pixel, 0.f) / 2;
  const float heights[] = {-half - pixel, -half, half, half + pixel};
  const Color colors[] = {paint.color.WithAlpha(0), paint.color, paint.color, paint.color.WithAlpha(0)};
  for (int strip = 0; strip < 3; ++strip) {
    const Rect band{{rect.min.x, heights[strip]}, {rect.max.x, heights[strip + 1]}};
    list.AddGradient(Atlas::White(), DrawList::CornersOf(band),
                     {colors[strip], colors[strip], colors[strip + 1], colors[strip + 1]}, paint.additive);
  }
}

}  // namespace

REGISTER_TYPE(LineRenderer);

void LineRenderer::OnAssembled() {
  if (points.size() == 1) {
    Assets::RefuseValue(&points, "points",
                        "a line of one point draws nothing; give two or more, or none for the code to set");
  }
  // Only dots march: a line drawn whole, stretched or plain, stands still whatever its speed. The slip is in the
  // spacing when that was written, as a 0 in place of the distance between dots.
  if (dotSpeed != 0 && !(sprite && dotSpacing > 0)) {
    const bool isSpacingWritten = PlaceOfValue(&dotSpacing) != nullptr;
    Assets::RefuseValue(isSpacingWritten ? static_cast<const void*>(&dotSpacing) : &dotSpeed,
                        isSpacingWritten ? "dotSpacing" : "dotSpeed",
                        fmt::format("a line with a dotSpeed of {} marches only as dots, a sprite repeated every "
                                    "dotSpacing above 0; with {} it is drawn whole and stands still",
                                    dotSpeed, sprite ? fmt::format("a dotSpacing of {}", dotSpacing) : "no sprite"));
  }
}

void LineRenderer::SetPoint(int index, Vec2 point) {
  // Setting index 4 on a line of two points puts points 2 and 3 at the same place, so no stray
  // segment runs to the origin. A negative index skips this, and at() throws.
  if (index >= std::ssize(points)) {
    points.resize(static_cast<std::size_t>(index) + 1, point);
  }
  points.at(static_cast<std::size_t>(index)) = point;
}

void LineRenderer::SetPointCount(int count) { points.resize(static_cast<std::size_t>(std::max(count, 0)), Vec2(0)); }

float LineRenderer::Length() const {
  float length = 0;
  for (std::size_t index = 1; index < points.size(); ++index) {
    length += glm::distance(points[index - 1], points[index]);
  }
  return length;
}

void LineRenderer::Draw(DrawList& list) {
  const Paint paint{.color = color, .additive = additive};
  if (sprite && dotSpacing > 0) {
    list.SetTransform(PointsToWorld());
    DrawDots(list, paint);
  } else {
    DrawSegments(list, paint);
  }
}

Affine LineRenderer::PointsToWorld() const { return useWorldSpace ? Affine() : Placement(); }

void LineRenderer::DrawSegments(DrawList& list, const Paint& paint) const {
  for (std::size_t index = 1; index < points.size(); ++index) {
    const Vec2 step = points[index] - points[index - 1];
    // The segment starts at the origin and runs along x, so its rectangle spans 0 to its length
    // whatever its direction.
    list.SetTransform(PointsToWorld() * Affine::Compose(points[index - 1], AngleOf(step), Vec2(1)));
    const Rect rect{{0, -width / 2}, {glm::length(step), width / 2}};
    if (sprite) {
      list.AddSliced(*sprite, rect, width / sprite->Size().y, paint);
    } else {
      AddSmoothBar(list, rect, paint);
    }
  }
}

void LineRenderer::DrawDots(DrawList& list, const Paint& paint) const {
  const float length = Length();
  // A NaN length passes the first test, hence the second.
  if (length <= 0 || !std::isfinite(length)) {
    return;
  }
  // So many dots could not be told apart, and a spacing too fine for a float would never move on.
  const float count = std::max(std::round(length / dotSpacing), 1.f);
  // The spacing is adjusted so that a whole number of dots fits: length 1 with dotSpacing 0.3
  // gives 3 dots, 0.333 apart.
  const float spacing = length / count;
  if (!(count <= MaxDots && spacing > 0.f)) {
    return;
  }
  // Scales the sprite to the line's width and keeps its proportions: a 2x1 sprite on a width of
  // 0.1 gives dots of 0.2x0.1.
  const Vec2 dotSize = sprite->Size() * (width / sprite->Size().y);
  // A still line starts half a spacing in and ends half a spacing short. Under way, fract wraps
  // each time the dots have moved by one spacing, so one enters as another leaves; it is never
  // negative, so a negative dotSpeed marches backwards.
  float along = spacing * glm::fract(0.5f + dotSpeed * static_cast<float>(Time::Now()));
  for (std::size_t index = 1; index < points.size(); ++index) {
    const Vec2 step = points[index] - points[index - 1];
    const float stepLength = glm::length(step);
    // A segment of no length gets no dot, which also avoids dividing by zero.
    while (along < stepLength) {
      list.AddSprite(*sprite, points[index - 1] + step * (along / stepLength), dotSize, AngleOf(step), paint);
      along += spacing;
    }
    // The rest carries over the corner: at spacing 0.5, dots at 0.25 and 0.75 on a segment of
    // length 1 leave 1.25, so the next segment starts at 0.25.
    along -= stepLength;
  }
}

}  // namespace engine
