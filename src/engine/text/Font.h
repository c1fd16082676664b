#pragma once

#include <cstdint>
#include <memory>
#include <vector>

namespace engine {

enum class FontWeight { Black, ExtraBold };

/// How much of each pixel a glyph covers, top row first. `left` and `top` place its corner relative to the pen.
struct GlyphBitmap {
  int width = 0;
  int height = 0;
  int left = 0;
  int top = 0;
  std::vector<std::uint8_t> coverage;
};

/// One weight of the game's typeface. Measures are in ems, free of hinting, so a text breaks into the same lines
/// whatever the window's size.
class Font {
 public:
  /// Loads the weight on first use; throws if its file is not installed.
  static const Font& Get(FontWeight weight);

  explicit Font(FontWeight weight);
  ~Font();

  bool HasGlyph(char32_t character) const;
  float Advance(char32_t character) const;
  float Kerning(char32_t left, char32_t right) const;
  float CapHeight() const;

  GlyphBitmap RasterizeFill(char32_t character, int pixelSize) const;
  /// The ink behind a glyph: its shape grown by `radius` pixels, and smeared `drop` pixels downwards.
  GlyphBitmap RasterizeInk(char32_t character, int pixelSize, float radius, int drop) const;

 private:
  struct Face;
  std::unique_ptr<Face> _face;
};

}  // namespace engine
