#pragma once

#include <span>
#include <vector>

#include "engine/text/Font.h"
#include "engine/text/Markup.h"

namespace engine {

/// An inline icon stands in a square of this many ems.
constexpr float IconEms = 1.1f;

/// The font, size and spacing of a text.
struct TextMetrics {
  FontWeight weight = FontWeight::Black;
  float fontSize = 48.f;
  /// Distance between baselines, in ems.
  float lineSpacing = 1.15f;
  /// Added after each character, in ems.
  float letterSpacing = 0.f;
};

/// A text broken into lines. It holds one pen position for each symbol: on the baseline, measured from the block's
/// upper left corner with y up. Capitals are centred in their line, so that a label looks centred on its button.
struct TextLayout {
  std::vector<Vec2> pens;
  Vec2 size{};
  float fontSize = 0.f;
  /// Whether a word was wider than a line and had to be split.
  bool splitsWord = false;
};

/// Breaks lines at spaces and hyphens to stay within `maxWidth`, which may be infinite. `alignment` places the shorter
/// lines: 0 is left, 1 is right. `balanced` evens out the lines of a wrapped text, as narrow as it can be on as few of
/// them, rather than filling each one before the next.
TextLayout LayOutText(std::span<const TextSymbol> symbols, const TextMetrics& metrics, float maxWidth, float alignment,
                      bool balanced = false);

}  // namespace engine
