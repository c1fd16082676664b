#include "engine/text/GlyphCache.h"

#include <unordered_map>

namespace engine {
namespace {

constexpr int RasterSizes[] = {16, 22, 30, 40, 52, 68, 90, 120, 160, 220};

/// Glyphs fall between pixels, so small ones are rasterised larger than they are drawn to stay crisp.
constexpr float OversamplingPixels = 8.f;

/// The outline reaches out by a fixed width plus a share of the font size, and drops by another share.
constexpr float OutlineWidth = 2.f;
constexpr float OutlineShare = 0.065f;
constexpr float DropShare = 0.07f;
constexpr float RadiusStepsPerPixel = 2.f;

/// A clear border lets the glyph's edge blend out wherever it falls.
constexpr int Border = 1;

GlyphPicture Pack(const GlyphBitmap& glyph, int rasterSize) {
  if (glyph.coverage.empty()) return {};
  Bitmap bitmap{glyph.width + 2 * Border, glyph.height + 2 * Border};
  bitmap.pixels.resize(std::size_t{4} * static_cast<std::size_t>(bitmap.width) *
                       static_cast<std::size_t>(bitmap.height));
  for (int y = 0; y < glyph.height; ++y) {
    for (int x = 0; x < glyph.width; ++x) {
      const auto pixel = bitmap.pixels.begin() + std::ptrdiff_t{(y + Border) * bitmap.width + x + Border} * 4;
      std::fill_n(pixel, 4, glyph.coverage[y * glyph.width + x]);
    }
  }
  const Vec2 corner(glyph.left - Border, glyph.top - glyph.height - Border);
  const auto pixelsPerEm = static_cast<float>(rasterSize);
  return {Atlas::Add(bitmap), {corner / pixelsPerEm, (corner + Vec2(bitmap.width, bitmap.height)) / pixelsPerEm}};
}

/// With no radius it is the fill.
const GlyphPicture& Find(FontWeight weight, char32_t character, int rasterSize, int radiusSteps) {
  static std::unordered_map<std::uint64_t, GlyphPicture> pictures;
  static int atlasGeneration = Atlas::Generation();
  if (std::exchange(atlasGeneration, Atlas::Generation()) != Atlas::Generation()) pictures.clear();

  const std::uint64_t key =
      std::uint64_t{character} << 32 | rasterSize << 16 | radiusSteps << 1 | static_cast<int>(weight);
  const auto [entry, isNew] = pictures.try_emplace(key);
  if (isNew) {
    const Font& font = Font::Get(weight);
    const float radius = static_cast<float>(radiusSteps) / RadiusStepsPerPixel;
    const int drop = RoundToInt(static_cast<float>(rasterSize) * DropShare);
    entry->second = Pack(radiusSteps > 0 ? font.RasterizeInk(character, rasterSize, radius, drop)
                                         : font.RasterizeFill(character, rasterSize),
                         rasterSize);
  }
  return entry->second;
}

}  // namespace

int GlyphCache::RasterSizeFor(float screenPixels) {
  for (const int size : RasterSizes) {
    if (static_cast<float>(size) >= screenPixels + OversamplingPixels) return size;
  }
  return std::ranges::max(RasterSizes);
}

const GlyphPicture& GlyphCache::Fill(FontWeight weight, char32_t character, int rasterSize) {
  return Find(weight, character, rasterSize, 0);
}

const GlyphPicture& GlyphCache::Ink(FontWeight weight, char32_t character, int rasterSize, float fontSize) {
  constexpr float SmallestFontSize = 20.f;
  const float radiusEms = OutlineWidth / std::max(fontSize, SmallestFontSize) + OutlineShare;
  return Find(weight, character, rasterSize,
              RoundToInt(radiusEms * static_cast<float>(rasterSize) * RadiusStepsPerPixel));
}

}  // namespace engine
