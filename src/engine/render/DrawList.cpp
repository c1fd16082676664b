/*
 * Turns shapes in local coordinates into quads in screen pixels and gathers runs of them into
 * batches that share an atlas page and a clip. Corners go through ToScreen and IsVisible, and what
 * passes ends in Emit; sprites go by way of AddPatch or AddSweep, which ask for a raster to suit
 * the size on screen. Transform, opacity and the top clip are read as a shape is added, so later
 * changes leave earlier shapes alone. Begin has to come first, since visibility and batching read
 * the last clip.
 */
#include "engine/render/DrawList.h"

#include <algorithm>
#include <cmath>

#include "engine/render/Sprite.h"

namespace engine {
namespace {

const Rect Whole{Vec2(0), Vec2(1)};

Rect BoundsOf(const DrawList::Corners<Vec2>& corners) {
  return {glm::min(glm::min(corners[0], corners[1]), glm::min(corners[2], corners[3])),
          glm::max(glm::max(corners[0], corners[1]), glm::max(corners[2], corners[3]))};
}

/// Where `inner` lies in `outer`, in fractions of `outer`.
Rect FractionOf(const Rect& outer, const Rect& inner) {
  const Vec2 size = outer.Size();
  return {(inner.min - outer.min) / size, (inner.max - outer.min) / size};
}

Rect PieceOf(const Rect& rect, const Rect& fraction) {
  const Vec2 size = rect.Size();
  return {rect.min + size * fraction.min, rect.min + size * fraction.max};
}

std::uint32_t Pack(float r, float g, float b, float a) {
  // Never negative, so adding a half rounds it.
  // NOLINTNEXTLINE(bugprone-incorrect-roundings)
  const auto byte = [](float value) { return static_cast<std::uint32_t>(Clamp01(value) * 255 + 0.5f); };
  // Red takes the lowest byte, so on a little-endian machine the bytes lie in memory as r, g, b,
  // a, the order in which the painter's vertex attributes read them.
  return byte(r) | byte(g) << 8 | byte(b) << 16 | byte(a) << 24;
}

std::uint32_t PackMultiply(const Paint& paint, float opacity) {
  const float alpha = std::min(paint.color.a, 1.f) * opacity;
  // A tint with alpha 0.25 leaves three quarters of the picture's colour here, and PackAdd
  // supplies the other quarter. Alpha is not reduced, as a tint changes colour and not coverage.
  const float weight = alpha * (1 - paint.tint.a);
  return Pack(paint.color.r * weight, paint.color.g * weight, paint.color.b * weight, paint.additive ? 0 : alpha);
}

std::uint32_t PackAdd(const Paint& paint, float opacity) {
  const float weight = std::min(paint.color.a, 1.f) * opacity * paint.tint.a;
  return weight > 0 ? Pack(paint.tint.r * weight, paint.tint.g * weight, paint.tint.b * weight, 0) : 0;
}

/// The point of the unit square's edge that lies `turns` clockwise from the top.
Vec2 PointOnSquare(float turns) {
  const float angle = turns * 2 * Pi;
  const Vec2 direction{std::sin(angle), std::cos(angle)};
  // Dividing by the longer component pushes the point from a circle out to the square: 0 turns
  // gives (0.5, 1), an eighth the corner (1, 1). Negative turns run anticlockwise.
  return 0.5f + direction * 0.5f / std::max(std::abs(direction.x), std::abs(direction.y));
}

}  // namespace

DrawList::Corners<Vec2> DrawList::CornersOf(const Rect& rect) {
  return {rect.min, Vec2(rect.max.x, rect.min.y), rect.max, Vec2(rect.min.x, rect.max.y)};
}

void DrawList::Begin(Vec2 screenSize) {
  _vertices.clear();
  _batches.clear();
  // The whole screen is the bottom of the clip stack, and PopClip never removes it, so
  // `_clips.back()` stays valid.
  _clips.assign(1, {Vec2(0), screenSize});
  _opacity = 1;
  SetView({});
}

void DrawList::SetView(const Affine& worldToScreen) {
  _view = worldToScreen;
  _localToScreen = worldToScreen;
}

void DrawList::SetTransform(const Affine& localToWorld) { _localToScreen = _view * localToWorld; }

float DrawList::PixelsPerUnit() const { return std::max(glm::length(_localToScreen.x), glm::length(_localToScreen.y)); }

Rect DrawList::VisibleRect() const { return _localToScreen.Inverse().Bounds(_clips.back()); }

void DrawList::PushClip(const Rect& screenRect) { _clips.push_back(_clips.back().Intersection(screenRect)); }

void DrawList::PopClip() {
  if (_clips.size() > 1) {
    _clips.pop_back();
  }
}

void DrawList::AddRect(const Rect& rect, const Paint& paint) { AddRegion(Atlas::White(), rect, paint); }

void DrawList::AddRegion(const AtlasRegion& region, const Rect& rect, const Paint& paint) {
  AddQuad(region, CornersOf(rect), paint);
}

void DrawList::AddQuad(const AtlasRegion& region, const Corners<Vec2>& corners, const Paint& paint) {
  const Corners<Vec2> onScreen = ToScreen(corners);
  if (IsVisible(onScreen, paint)) {
    Emit(region.page, onScreen, CornersOf(region.uv), paint);
  }
}

void DrawList::AddGradient(const AtlasRegion& region, const Corners<Vec2>& corners, const Corners<Color>& colors,
                           bool additive) {
  const Corners<Vec2> onScreen = ToScreen(corners);
  if (!IsVisible(onScreen, {})) {
    return;
  }
  // The span points into `_vertices`, so the colours must be written before another Emit can move
  // the storage.
  const std::span<Vertex> vertices = Emit(region.page, onScreen, CornersOf(region.uv), {});
  for (std::size_t corner = 0; corner < colors.size(); ++corner) {
    vertices[corner].multiply = PackMultiply({.color = colors[corner], .additive = additive}, _opacity);
  }
}

void DrawList::AddSprite(const Sprite& sprite, const Rect& rect, const Paint& paint) {
  AddPatch(sprite, DensityFor(sprite, rect.Size()), Whole, rect, paint);
}

void DrawList::AddSprite(const Sprite& sprite, Vec2 position, Vec2 size, float degrees, const Paint& paint) {
  const Affine outer = _localToScreen;
  // In this space the sprite is 1 by 1 with its pivot at the origin: a pivot of (0.5, 0) gives a
  // rectangle from (-0.5, 0) to (0.5, 1).
  _localToScreen = outer * Affine::Compose(position, degrees, size);
  AddSprite(sprite, {-sprite.Pivot(), 1.f - sprite.Pivot()}, paint);
  _localToScreen = outer;
}

void DrawList::AddSliced(const Sprite& sprite, const Rect& rect, float unitsPerPixel, const Paint& paint) {
  if (!sprite.IsSliced()) {
    AddSprite(sprite, rect, paint);
    return;
  }
  if (rect.IsEmpty()) {
    return;
  }

  // Borders that would overlap shrink until they meet, all alike, so that corners stay round.
  const Rect& insets = sprite.Slice();
  // The largest scale at which the borders still fit. Borders of 10 and 10 in a width of 12 give
  // 0.6, so each shrinks to 6. The tiny minimum spares an axis without borders a division by zero.
  const Vec2 room = rect.Size() / glm::max(insets.min + insets.max, Vec2(1e-6f));
  const float scale = std::min({unitsPerPixel, room.x, room.y});
  const float density = DensityFor(sprite, sprite.Size() * scale);
  // The cut lines in the sprite and in `rect`. A sprite 40 wide with borders of 10, drawn from 0
  // to 100 at scale 1, is cut at 0, 0.25, 0.75, 1 and laid at 0, 10, 90, 100.
  const Vec2 from[] = {Vec2(0), insets.min / sprite.Size(), 1.f - insets.max / sprite.Size(), Vec2(1)};
  const Vec2 to[] = {rect.min, rect.min + insets.min * scale, rect.max - insets.max * scale, rect.max};
  for (int y = 0; y < 3; ++y) {
    for (int x = 0; x < 3; ++x) {
      Rect fraction{{from[x].x, from[y].y}, {from[x + 1].x, from[y + 1].y}};
      // Insets that meet, as a pill's do, leave a middle of no width, and that line is stretched.
      fraction.max = glm::max(fraction.max, fraction.min + 1e-4f);
      AddPatch(sprite, density, fraction, {{to[x].x, to[y].y}, {to[x + 1].x, to[y + 1].y}}, paint);
    }
  }
}

void DrawList::AddTiled(const Sprite& sprite, const Rect& rect, Vec2 tileSize, Vec2 scroll, const Paint& paint) {
  // Tiles under a pixel are skipped, which also bounds the loops below and keeps a zero size out
  // of the divisions.
  const bool tilesCanBeSeen = std::min(tileSize.x, tileSize.y) * PixelsPerUnit() >= 1;
  if (!tilesCanBeSeen || !IsVisible(ToScreen(CornersOf(rect)), paint)) {
    return;
  }
  const float density = DensityFor(sprite, tileSize);
  const Rect shown = rect.Intersection(VisibleRect());
  // Only the fraction of the scroll matters. With tiles of 10, a scroll of 0.25 and a rectangle
  // from 0 to 30 in full view, the origin is 2.5 and the indices run from -1 to 2; tile -1 fills
  // the gap before the origin with the last quarter of the picture.
  const Vec2 origin = rect.min + glm::fract(scroll) * tileSize;
  const Vec2i first(glm::floor((shown.min - origin) / tileSize));
  const Vec2i last(glm::floor((shown.max - origin) / tileSize));
  for (int y = first.y; y <= last.y; ++y) {
    for (int x = first.x; x <= last.x; ++x) {
      const Rect tile{origin + Vec2(x, y) * tileSize, origin + Vec2(x + 1, y + 1) * tileSize};
      const Rect piece = tile.Intersection(rect);
      AddPatch(sprite, density, FractionOf(tile, piece), piece, paint);
    }
  }
}

void DrawList::AddFilled(const Sprite& sprite, const Rect& rect, FillMethod method, float amount, const Paint& paint) {
  amount = Clamp01(amount);
  Rect fraction = Whole;
  switch (method) {
    case FillMethod::FromLeft: fraction.max.x = amount; break;
    case FillMethod::FromRight: fraction.min.x = 1 - amount; break;
    case FillMethod::FromBottom: fraction.max.y = amount; break;
    case FillMethod::FromTop: fraction.min.y = 1 - amount; break;
    case FillMethod::Clockwise:
    case FillMethod::CounterClockwise:
      AddSweep(sprite, rect, method == FillMethod::Clockwise ? amount : -amount, paint);
      return;
  }
  // Sprite and rectangle are cut by the same fraction, so the picture is uncovered, not squeezed.
  // The density comes from the whole rectangle and so stays put while `amount` changes.
  AddPatch(sprite, DensityFor(sprite, rect.Size()), fraction, PieceOf(rect, fraction), paint);
}

DrawList::Corners<Vec2> DrawList::ToScreen(const Corners<Vec2>& corners) const {
  return {_localToScreen.Point(corners[0]), _localToScreen.Point(corners[1]), _localToScreen.Point(corners[2]),
          _localToScreen.Point(corners[3])};
}

bool DrawList::IsVisible(const Corners<Vec2>& screenCorners, const Paint& paint) const {
  return paint.color.a * _opacity > 0 && !BoundsOf(screenCorners).Intersection(_clips.back()).IsEmpty();
}

float DrawList::DensityFor(const Sprite& sprite, Vec2 drawnSize) const {
  const Vec2 stretch{glm::length(_localToScreen.x), glm::length(_localToScreen.y)};
  // The more stretched axis decides, so that neither gets too little detail: a sprite of 100 by 50
  // drawn 50 by 50 at a stretch of 2 gives 1 and 2, so 2.
  const Vec2 density = stretch * glm::abs(drawnSize) / sprite.Size();
  return std::max(density.x, density.y);
}

void DrawList::AddPatch(const Sprite& sprite, float density, const Rect& fraction, const Rect& rect,
                        const Paint& paint) {
  // Tested before the raster is asked for, so that what is never seen is never rasterised.
  if (!IsVisible(ToScreen(CornersOf(rect)), paint)) {
    return;
  }
  const Sprite::Raster& raster = sprite.RasterFor(density);
  // The patch is cut to what the raster covers. If the patch is 0 to 0.5 and the raster covers 0.1
  // to 0.9, then 0.1 to 0.5 is shown: the first half of the raster, drawn over the rectangle from
  // 0.2 to 1.
  const Rect shown = fraction.Intersection(raster.covers);
  if (!shown.IsEmpty()) {
    const AtlasRegion region = raster.region.Piece(FractionOf(raster.covers, shown));
    Emit(region.page, ToScreen(CornersOf(PieceOf(rect, FractionOf(fraction, shown)))), CornersOf(region.uv), paint);
  }
}

void DrawList::AddSweep(const Sprite& sprite, const Rect& rect, float turns, const Paint& paint) {
  if (!IsVisible(ToScreen(CornersOf(rect)), paint)) {
    return;
  }
  const Sprite::Raster& raster = sprite.RasterFor(DensityFor(sprite, rect.Size()));
  if (raster.covers.IsEmpty()) {
    return;
  }

  // A fan of triangles round the middle of what the sprite shows, an eighth of a turn each.
  constexpr float Step = 1.f / 8;
  const Rect area = PieceOf(rect, raster.covers);
  // 0.3 turns make three pieces, the last ending at 0.3. With steps of an eighth, the square's
  // corners fall on the ends of pieces, so the straight outer edges follow its outline.
  const int pieces = static_cast<int>(std::ceil(std::abs(turns) / Step));
  for (int piece = 0; piece < pieces; ++piece) {
    const float start = static_cast<float>(piece) * Step;
    const Vec2 from = PointOnSquare(std::copysign(start, turns));
    const Vec2 to = PointOnSquare(std::copysign(std::min(start + Step, std::abs(turns)), turns));
    // The repeated corner makes the quad's second triangle empty. One set of points serves both
    // position and uv, so each bit of the picture stays where the whole sprite would have it.
    Corners<Vec2> corners{Vec2(0.5f), from, to, to};
    Corners<Vec2> uvs = corners;
    for (std::size_t index = 0; index < corners.size(); ++index) {
      corners[index] = glm::mix(area.min, area.max, corners[index]);
      uvs[index] = glm::mix(raster.region.uv.min, raster.region.uv.max, uvs[index]);
    }
    Emit(raster.region.page, ToScreen(corners), uvs, paint);
  }
}

std::span<DrawList::Vertex> DrawList::Emit(int page, const Corners<Vec2>& corners, const Corners<Vec2>& uvs,
                                           const Paint& paint) {
  const Rect& clip = _clips.back();
  // Only the last batch may grow; adding to an earlier one would change the painting order.
  if (_batches.empty() || _batches.back().page != page || _batches.back().clip != clip) {
    _batches.push_back({page, clip, static_cast<int>(_vertices.size() / 4), 0});
  }
  const std::uint32_t multiply = PackMultiply(paint, _opacity);
  const std::uint32_t add = PackAdd(paint, _opacity);
  ++_batches.back().quadCount;
  _batches.back().isTinted |= add != 0;
  for (std::size_t corner = 0; corner < corners.size(); ++corner) {
    _vertices.push_back({corners[corner], uvs[corner], multiply, add});
  }
  return std::span(_vertices).last(corners.size());
}

}  // namespace engine
