/*
 * Reads a font file into memory and lets two parsers work on the same bytes: FreeType for outlines
 * and advances, stb_truetype for kerning. Measuring works in unscaled font units, turned into ems
 * and remembered per character or pair, so it does not depend on the pixel size that rasterising
 * last set on the shared face. Rasterising takes an outline through rendering to a coverage
 * bitmap; the ink builds on the fill by stamping a stroked copy repeatedly over a blank canvas.
 */
#include "engine/text/Font.h"

#include <fmt/format.h>
#include <freetype/freetype.h>
#include <freetype/ftadvanc.h>
#include <freetype/ftglyph.h>
#include <freetype/ftstroke.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>
#include <unordered_map>

// FreeType does not read the pair kerning of OpenType fonts; this does.
#define STBTT_STATIC
#define STB_TRUETYPE_IMPLEMENTATION
#include <stb/stb_truetype.h>

namespace engine {
namespace {

constexpr const char* FontFolder = "/usr/share/fonts/opentype/league-spartan";
constexpr float SubpixelsPerPixel = 64.f;

std::vector<unsigned char> ReadFontFile(FontWeight weight) {
  const char* weightName = weight == FontWeight::Black ? "Black" : "ExtraBold";
  const std::string path = fmt::format("{}/LeagueSpartan-{}.otf", FontFolder, weightName);
  std::ifstream file(path, std::ios::binary);
  if (!file) {
    throw std::runtime_error(fmt::format("The font {} is missing: install fonts-league-spartan.", path));
  }
  return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

/// Renders the glyph and frees it.
GlyphBitmap ToBitmap(FT_Glyph glyph) {
  GlyphBitmap result;
  // On success the outline is freed and `glyph` points to the bitmap; on failure it still points
  // to the outline. Either way the one call at the end frees what is left.
  if (FT_Glyph_To_Bitmap(&glyph, FT_RENDER_MODE_NORMAL, nullptr, true) == 0) {
    const auto* rendered = reinterpret_cast<FT_BitmapGlyph>(glyph);
    const FT_Bitmap& bitmap = rendered->bitmap;
    result.width = static_cast<int>(bitmap.width);
    result.height = static_cast<int>(bitmap.rows);
    result.left = rendered->left;
    result.top = rendered->top;
    for (int y = 0; y < result.height; ++y) {
      // Rows lie `pitch` bytes apart, which need not equal the width; copying row by row packs
      // them tightly, as Stamp's indexing expects.
      const unsigned char* row = bitmap.buffer + std::ptrdiff_t{y} * bitmap.pitch;
      result.coverage.insert(result.coverage.end(), row, row + result.width);
    }
  }
  FT_Done_Glyph(glyph);
  return result;
}

/// Adds `source`, moved `drop` pixels down, to a bitmap that is large enough for it.
void Stamp(GlyphBitmap& target, const GlyphBitmap& source, int drop) {
  const int offsetX = source.left - target.left;
  // `top` counts upwards from the baseline but rows count downwards: with a target top of 12, a
  // source top of 10 and a drop of 3, the source's first row lands on row 5.
  const int offsetY = target.top - source.top + drop;
  for (int y = 0; y < source.height; ++y) {
    for (int x = 0; x < source.width; ++x) {
      std::uint8_t& pixel = target.coverage[(y + offsetY) * target.width + x + offsetX];
      // The maximum, not the sum, so that overlapping stamps neither overflow a byte nor darken
      // soft edges.
      pixel = std::max(pixel, source.coverage[y * source.width + x]);
    }
  }
}

GlyphBitmap BlankAround(const GlyphBitmap& first, const GlyphBitmap& second, int extraRows) {
  GlyphBitmap blank;
  blank.left = std::min(first.left, second.left);
  blank.top = std::max(first.top, second.top);
  blank.width = std::max(first.left + first.width, second.left + second.width) - blank.left;
  // Tops of 10 and 12 with heights of 10 and 14 put the lowest bottom at -2, so 14 rows, plus the
  // extra ones below.
  blank.height = blank.top - std::min(first.top - first.height, second.top - second.height) + extraRows;
  blank.coverage.resize(static_cast<std::size_t>(blank.width) * static_cast<std::size_t>(blank.height));
  return blank;
}

}  // namespace

/// The FreeType library and the font's face, with the outlines that it gives.
struct Font::Face {
  // Frees the face along with the library. This body runs before the members are destroyed, so
  // `file` is still there for it.
  ~Face() { FT_Done_FreeType(library); }

  // The caller owns the result, a copy independent of the face's glyph slot; it is null when
  // loading fails.
  FT_Glyph Outline(char32_t character, int pixelSize) const {
    FT_Glyph glyph = nullptr;
    FT_Set_Pixel_Sizes(face, 0, static_cast<FT_UInt>(pixelSize));
    if (FT_Load_Char(face, character, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) == 0) {
      FT_Get_Glyph(face->glyph, &glyph);
    }
    return glyph;
  }

  // Both parsers keep pointers into these bytes instead of copying them, so they must not change
  // or move while the face lives.
  std::vector<unsigned char> file;
  FT_Library library = nullptr;
  FT_Face face = nullptr;
  stbtt_fontinfo kerningSource{};
  float emsPerUnit = 0.f;
  float capHeight = 0.f;
  std::unordered_map<char32_t, float> advances;
  std::unordered_map<std::uint64_t, float> kernings;
};

const Font& Font::Get(FontWeight weight) {
  if (weight == FontWeight::Black) {
    static const Font black(FontWeight::Black);
    return black;
  }
  static const Font extraBold(FontWeight::ExtraBold);
  return extraBold;
}

Font::Font(FontWeight weight) : _face(std::make_unique<Face>()) {
  _face->file = ReadFontFile(weight);
  const unsigned char* bytes = _face->file.data();
  const auto size = static_cast<FT_Long>(_face->file.size());
  if (FT_Init_FreeType(&_face->library) != 0 || FT_New_Memory_Face(_face->library, bytes, size, 0, &_face->face) != 0 ||
      stbtt_InitFont(&_face->kerningSource, bytes, 0) == 0) {
    throw std::runtime_error(fmt::format("A font in {} is damaged.", FontFolder));
  }
  _face->emsPerUnit = 1.f / static_cast<float>(_face->face->units_per_EM);
  FT_Load_Char(_face->face, 'H', FT_LOAD_NO_SCALE);
  _face->capHeight = static_cast<float>(_face->face->glyph->metrics.horiBearingY) * _face->emsPerUnit;
}

Font::~Font() = default;

bool Font::HasGlyph(char32_t character) const { return FT_Get_Char_Index(_face->face, character) != 0; }

float Font::Advance(char32_t character) const {
  const auto [entry, isNew] = _face->advances.try_emplace(character);
  if (isNew) {
    FT_Fixed units = 0;
    FT_Get_Advance(_face->face, FT_Get_Char_Index(_face->face, character), FT_LOAD_NO_SCALE, &units);
    entry->second = static_cast<float>(units) * _face->emsPerUnit;
  }
  return entry->second;
}

float Font::Kerning(char32_t left, char32_t right) const {
  // The left character fills the upper 32 bits, so "AV" and "VA" have separate entries.
  const auto [entry, isNew] = _face->kernings.try_emplace(std::uint64_t{left} << 32 | right);
  if (isNew) {
    const int units =
        stbtt_GetCodepointKernAdvance(&_face->kerningSource, static_cast<int>(left), static_cast<int>(right));
    entry->second = static_cast<float>(units) * _face->emsPerUnit;
  }
  return entry->second;
}

float Font::CapHeight() const { return _face->capHeight; }

GlyphBitmap Font::RasterizeFill(char32_t character, int pixelSize) const {
  FT_Glyph glyph = _face->Outline(character, pixelSize);
  return glyph ? ToBitmap(glyph) : GlyphBitmap{};
}

GlyphBitmap Font::RasterizeInk(char32_t character, int pixelSize, float radius, int drop) const {
  const GlyphBitmap fill = RasterizeFill(character, pixelSize);
  if (fill.coverage.empty()) {
    return {};
  }

  // Rendering the fill used up its outline, so the stroke needs a fresh one.
  FT_Glyph glyph = _face->Outline(character, pixelSize);
  FT_Stroker stroker = nullptr;
  FT_Stroker_New(_face->library, &stroker);
  FT_Stroker_Set(stroker, std::lround(radius * SubpixelsPerPixel), FT_STROKER_LINECAP_ROUND, FT_STROKER_LINEJOIN_ROUND,
                 0);
  FT_Glyph_StrokeBorder(&glyph, stroker, false, true);
  FT_Stroker_Done(stroker);
  const GlyphBitmap grown = ToBitmap(glyph);

  GlyphBitmap ink = BlankAround(fill, grown, drop);
  Stamp(ink, fill, 0);
  // Steps of one row leave no gaps: a drop of 3 stamps at 0, 1, 2 and 3, the last reaching into
  // the extra rows.
  for (int step = 0; step <= drop; ++step) {
    Stamp(ink, grown, step);
  }
  return ink;
}

}  // namespace engine
