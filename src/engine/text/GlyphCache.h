#pragma once

#include "engine/render/Atlas.h"
#include "engine/text/Font.h"

namespace engine {

/// A glyph's picture in the atlas, and where it lies in ems from the pen. The rectangle of a blank is empty.
struct GlyphPicture {
  AtlasRegion region;
  Rect rect;
};

/// Rasterises glyphs into the atlas as they are needed. It keeps only a ladder of sizes, so that a text which grows
/// or shrinks adds few pictures.
namespace GlyphCache {

/// The size to rasterise at for a text whose em is that many pixels on the screen.
int RasterSizeFor(float screenPixels);

const GlyphPicture& Fill(FontWeight weight, char32_t character, int rasterSize);

/// The dropped outline behind a glyph. Small print has a thicker one for its size, so it needs the font size too.
const GlyphPicture& Ink(FontWeight weight, char32_t character, int rasterSize, float fontSize);

}  // namespace GlyphCache
}  // namespace engine
