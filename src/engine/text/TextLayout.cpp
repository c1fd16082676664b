#include "engine/text/TextLayout.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

/// Keeps a text on its line when its rectangle was sized from the text's own width.
constexpr float WidthTolerance = 0.01f;
/// How closely a balanced text finds its narrowest width.
constexpr float BalanceStep = 1.f;

/// The symbols of one line, and how wide they are.
struct Line {
  std::size_t begin = 0;
  std::size_t end = 0;
  float width = 0.f;
};

/// Breaks the symbols into lines that fit a width, where a break is allowed.
class LineBreaker {
 public:
  LineBreaker(std::span<const TextSymbol> symbols, const TextMetrics& metrics, TextLayout& layout)
      : _symbols(symbols), _metrics(metrics), _font(Font::Get(metrics.weight)), _layout(layout) {}

  /// Places as many symbols from `begin` on as fit, at least one. Spaces at the line's end take no room.
  Line FillLine(std::size_t begin, float maxWidth) {
    Line line{begin, begin};
    Line upToLastBreak = line;
    float pen = 0.f;
    for (std::size_t index = begin; index < _symbols.size(); ++index) {
      const char32_t character = _symbols[index].character;
      pen += index > begin ? GapBefore(index) : 0.f;
      _layout.pens[index].x = pen;
      if (character == U'\n') {
        line.end = index + 1;
        return line;
      }

      pen += Advance(index);
      if (character != U' ') {
        if (pen > maxWidth + WidthTolerance && index > begin) {
          const bool hasBreak = upToLastBreak.end > begin;
          _layout.splitsWord |= !hasBreak;
          return hasBreak ? upToLastBreak : line;
        }
        line.width = pen;
      }
      line.end = index + 1;
      if (AllowsBreakAfter(index)) {
        upToLastBreak = line;
      }
    }
    return line;
  }

 private:
  float Advance(std::size_t index) const {
    const TextSymbol& symbol = _symbols[index];
    return (symbol.IsIcon() ? IconEms : _font.Advance(symbol.character)) * symbol.scale * _metrics.fontSize;
  }

  float GapBefore(std::size_t index) const {
    const TextSymbol& left = _symbols[index - 1];
    const TextSymbol& right = _symbols[index];
    const float kerning = left.IsIcon() || right.IsIcon() ? 0.f : _font.Kerning(left.character, right.character);
    return (kerning + _metrics.letterSpacing) * right.scale * _metrics.fontSize;
  }

  /// A hyphen that starts a word is a minus sign, and stays with its number, as a coin does with its price.
  bool AllowsBreakAfter(std::size_t index) const {
    const char32_t character = _symbols[index].character;
    if (index == 0) return character == U' ';
    const TextSymbol& before = _symbols[index - 1];
    return (character == U' ' && !before.IsIcon()) || (character == U'-' && before.character != U' ');
  }

  std::span<const TextSymbol> _symbols;
  const TextMetrics& _metrics;
  const Font& _font;
  TextLayout& _layout;
};

float LargestScale(std::span<const TextSymbol> symbols) {
  return std::ranges::max_element(symbols, {}, &TextSymbol::scale)->scale;
}

/// The lines of one paragraph, from `begin` to just after its hard break or to the end.
std::vector<Line> BreakParagraph(LineBreaker& breaker, std::size_t begin, std::size_t end, float maxWidth) {
  std::vector<Line> lines;
  for (std::size_t next = begin; next < end; next = lines.back().end) lines.push_back(breaker.FillLine(next, maxWidth));
  return lines;
}

/// The narrowest width that still takes no more lines and splits no word, so that the last line is not left with a word
/// or two.
std::vector<Line> Balance(LineBreaker& breaker, TextLayout& layout, std::vector<Line> lines, float maxWidth) {
  if (lines.size() < 2 || layout.splitsWord || !std::isfinite(maxWidth)) return lines;
  const std::size_t begin = lines.front().begin;
  const std::size_t end = lines.back().end;
  float wide = maxWidth;
  float narrow = 0.f;
  for (const Line& line : lines) narrow += line.width / static_cast<float>(lines.size());
  while (wide - narrow > BalanceStep) {
    const float middle = (wide + narrow) / 2.f;
    const bool keeps = BreakParagraph(breaker, begin, end, middle).size() == lines.size() && !layout.splitsWord;
    (keeps ? wide : narrow) = middle;
    layout.splitsWord = false;
  }
  return BreakParagraph(breaker, begin, end, wide);
}

}  // namespace

TextLayout LayOutText(std::span<const TextSymbol> symbols, const TextMetrics& metrics, float maxWidth, float alignment,
                      bool balanced) {
  TextLayout layout{.pens = std::vector<Vec2>(symbols.size()), .fontSize = metrics.fontSize};
  LineBreaker breaker(symbols, metrics, layout);
  std::vector<Line> lines;
  bool splitsWord = false;
  for (std::size_t begin = 0; begin < symbols.size(); begin = lines.back().end) {
    const auto hardBreak = std::find_if(symbols.begin() + static_cast<std::ptrdiff_t>(begin), symbols.end(),
                                        [](const TextSymbol& symbol) { return symbol.character == U'\n'; });
    const std::size_t end = std::min<std::size_t>(hardBreak - symbols.begin() + 1, symbols.size());
    layout.splitsWord = false;
    std::vector<Line> paragraph = BreakParagraph(breaker, begin, end, maxWidth);
    if (balanced) paragraph = Balance(breaker, layout, std::move(paragraph), maxWidth);
    splitsWord |= layout.splitsWord;
    std::ranges::copy(paragraph, std::back_inserter(lines));
  }
  layout.splitsWord = splitsWord;
  for (const Line& line : lines) layout.size.x = std::max(layout.size.x, line.width);

  const float capHeight = Font::Get(metrics.weight).CapHeight();
  for (const Line& line : lines) {
    const float em = metrics.fontSize * LargestScale(symbols.subspan(line.begin, line.end - line.begin));
    const float baseline = -layout.size.y - (metrics.lineSpacing + capHeight) * em / 2.f;
    const float indent = (layout.size.x - line.width) * alignment;
    for (std::size_t index = line.begin; index < line.end; ++index) {
      layout.pens[index] = {layout.pens[index].x + indent, baseline};
    }
    layout.size.y += metrics.lineSpacing * em;
  }
  return layout;
}

}  // namespace engine
