/*
 * Shows a text in a rectangle: the string becomes symbols, the symbols a layout, and the layout
 * glyphs and icons in a draw list. The work is done on demand and cached in mutable members, which
 * Invalidate empties together. Value() formats a localized string anew when the revision of the
 * variables has changed, and may empty those caches, so it has to run before one of them is looked
 * at. A change to the text, style, size or alignment must end in Invalidate, or the old layout
 * stays on screen.
 */
#include "engine/text/Text.h"

#include "engine/core/Log.h"
#include "engine/render/Sprite.h"
#include "engine/text/GlyphCache.h"

namespace engine {
namespace {

/// Outlined letters stand a little apart, in ems, so that ink shows between them.
constexpr float OutlinedLetterSpacing = 0.012f;
// The factor between two tries of LayOutToFit. From size 40 down to a smallest of 20 it takes at
// most 15 layouts: 40, 38, 36.1 and so on, with the last one set to 20.
constexpr float ShrinkStep = 0.95f;

/// The share of an em that must fit for the first line: the air above and below the letters may stick out.
constexpr float LetterHeight = 0.9f;

/// Draws laid-out symbols with the block's upper left corner at `origin`.
struct SymbolPainter {
  void DrawInk(Color color) const {
    for (std::size_t index = 0; index < symbols.size(); ++index) {
      const TextSymbol& symbol = symbols[index];
      // Passes over spaces, line breaks and icons, whose character is 0.
      if (symbol.character <= U' ') continue;
      DrawGlyph(GlyphCache::Ink(weight, symbol.character, RasterSize(symbol), EmOf(symbol)), index, color);
    }
  }

  void DrawFaces(Color color) const {
    for (std::size_t index = 0; index < symbols.size(); ++index) {
      const TextSymbol& symbol = symbols[index];
      if (symbol.IsIcon()) DrawIcon(index, color.a);
      if (symbol.character <= U' ') continue;
      // A colour from the markup keeps its own alpha, multiplied by the text's: 0.5 in a text at
      // 0.5 is drawn at 0.25.
      const Color own = symbol.color ? symbol.color->WithAlpha(symbol.color->a * color.a) : color;
      DrawGlyph(GlyphCache::Fill(weight, symbol.character, RasterSize(symbol)), index, own);
    }
  }

  float EmOf(const TextSymbol& symbol) const { return layout.fontSize * symbol.scale; }
  int RasterSize(const TextSymbol& symbol) const { return GlyphCache::RasterSizeFor(EmOf(symbol) * pixelsPerUnit); }

  void DrawGlyph(const GlyphPicture& picture, std::size_t index, Color color) const {
    if (picture.rect.IsEmpty()) return;
    const Vec2 pen = origin + layout.pens[index];
    const float em = EmOf(symbols[index]);
    list.AddRegion(picture.region, {pen + picture.rect.min * em, pen + picture.rect.max * em}, {.color = color});
  }

  /// Centred on the capitals.
  void DrawIcon(std::size_t index, float alpha) const {
    const Sprite& icon = *symbols[index].icon;
    const float em = EmOf(symbols[index]);
    const Vec2 center = origin + layout.pens[index] + Vec2(IconEms, Font::Get(weight).CapHeight()) * em / 2.f;
    // The longer side becomes IconEms ems and the other keeps the proportion: a 200 by 100 icon
    // with 30 to fill is drawn 30 by 15.
    const Vec2 size = icon.Size() * IconEms * em / std::max(icon.Size().x, icon.Size().y);
    list.AddSprite(icon, Rect::Around(center, size), {.color = Color::White.WithAlpha(alpha)});
  }

  DrawList& list;
  std::span<const TextSymbol> symbols;
  const TextLayout& layout;
  FontWeight weight;
  Vec2 origin;
  // Initialised from `list`, which therefore has to be declared before it.
  float pixelsPerUnit = list.PixelsPerUnit();
};

}  // namespace

REGISTER_TYPE(Text);

const std::string& Text::Value() const {
  if (!localized.IsEmpty() && _formattedRevision != Variable::Revision()) {
    std::string formatted = localized.Resolve();
    _formattedRevision = Variable::Revision();
    // A new revision that leaves the words the same keeps the symbols and layouts.
    if (formatted != text) Invalidate();
    text = std::move(formatted);
  }
  return text;
}

void Text::SetText(std::string value) {
  // Must be emptied, or the next Value() would write the localized string over the plain one.
  localized = {};
  _visibleCharacters = -1;
  if (value != text) Invalidate();
  text = std::move(value);
}

void Text::SetText(LocalizedString value) {
  if (value.IsEmpty()) return SetText(std::string());
  _visibleCharacters = -1;
  Localized() = std::move(value);
}

LocalizedString& Text::Localized() {
  // Forces the next Value() to format again, which relies on the revision not being 0. Call this
  // anew for each change: one made through an older reference, after Value() has run, goes
  // unnoticed until the revision moves.
  _formattedRevision = 0;
  return localized;
}

void Text::SetStyle(const TextStyle& value) {
  // Reads Alpha() while the old style is still in place, since DefaultColor() depends on the
  // style. The style is kept by address and has to outlive this text.
  SetColor(value.color.WithAlpha(Alpha()));
  style.style = &value;
  Invalidate();
}

bool Text::SetStyle(std::string_view name) {
  const TextStyle* found = TextStyle::Find(name);
  if (found) SetStyle(*found);
  return found != nullptr;
}

void Text::SetFontSize(float value) {
  size = value;
  Invalidate();
}

void Text::SetAlignment(Alignment value) {
  align = value;
  Invalidate();
}

int Text::CharacterCount() const { return static_cast<int>(Symbols().size()); }

Vec2 Text::PreferredSize(float width) const {
  Value();
  if (!wrap) width = Infinity;
  // Measure asks for both an unwrapped and a wrapped size, so each has its own cache and neither
  // pushes the other out.
  CachedLayout& cache = width == Infinity ? _unwrapped : _wrapped;
  const Vec2 room(width, Infinity);
  if (cache.room != room) cache = {room, LayOut(FontSize(), width)};
  return cache.layout.size;
}

const TextLayout& Text::Layout() const {
  Value();
  const Vec2 room = GetTransform().AsRect() ? LocalRect().Size() : Vec2(Infinity);
  if (_fitted.room != room) _fitted = {room, LayOutToFit(room)};
  return _fitted.layout;
}

SizeWish Text::Measure(Axis axis) {
  if (axis == Axis::Horizontal) return {.preferred = PreferredSize().x};
  // The height depends on the current width, so the horizontal axis has to be settled first.
  return {.preferred = PreferredSize(LocalRect().Width()).y};
}

bool Text::Fits() const { return !GetTransform().AsRect() || FitsIn(Layout(), LocalRect().Size()); }

Rect Text::LettersRect() const {
  const TextLayout& layout = Layout();
  const Rect rect = LocalRect();
  const Vec2 corner = rect.min + (rect.Size() - layout.size) * FractionsOf(align);
  // Half of the air that FitsIn leaves out: at line spacing 1.2 and size 40 it is 0.3 * 40 / 2 = 6
  // above and 6 below.
  const float air = (Style().lineSpacing - LetterHeight) * layout.fontSize / 2.f;
  return {corner + Vec2(0.f, air), corner + layout.size - Vec2(0.f, air)};
}

void Text::DrawInRect(DrawList& list) {
  const TextLayout& layout = Layout();
  const Rect rect = LocalRect();
  const Vec2 corner = rect.min + (rect.Size() - layout.size) * FractionsOf(align);
  if (!Rect{corner, corner + layout.size}.Expanded(layout.fontSize).Overlaps(list.VisibleRect())) return;

  // The count may exceed the text, hence the min. The layout covers the whole text, so letters do
  // not move as more of them appear.
  const auto visible = std::span(Symbols()).first(std::min(VisibleCharacters(), CharacterCount()));
  const SymbolPainter painter{list, visible, layout, Style().weight, corner + Vec2(0.f, layout.size.y)};
  if (Style().outline) {
    // The ink fades first, or it would show through the fading letters and turn them grey.
    const float opacity = Alpha() * list.Opacity();
    painter.DrawInk(Style().outlineColor.WithAlpha(Style().outlineColor.a * Alpha() * opacity));
  }
  painter.DrawFaces(GetColor());
}

void Text::OnAssembled() {
  // Makes a missing icon a fault of the content, rather than of the frame that first draws it.
  if (localized.IsEmpty()) ParseMarkup(text);
}

void Text::Invalidate() const {
  _symbols.reset();
  _unwrapped.room.reset();
  _wrapped.room.reset();
  _fitted.room.reset();
}

const std::vector<TextSymbol>& Text::Symbols() const {
  const std::string& value = Value();
  if (!_symbols) {
    // Filled with an empty list first, so that a parse that throws leaves no symbols instead of an
    // empty optional, which the return below could not dereference.
    _symbols.emplace();
    Log::Guard("a text's markup", [&] { _symbols = ParseMarkup(Style().prefix + value + Style().suffix); });
  }
  return *_symbols;
}

TextLayout Text::LayOut(float fontSize, float width) const {
  const TextMetrics metrics{Style().weight, fontSize, Style().lineSpacing,
                            Style().outline ? OutlinedLetterSpacing : 0.f};
  return LayOutText(Symbols(), metrics, wrap ? width : Infinity, FractionsOf(align).x, balance);
}

TextLayout Text::LayOutToFit(Vec2 room) const {
  // The floor of 0.1 keeps the loop finite when minScale is 0. The last step lands exactly on
  // `smallest`, and that layout is returned even if it does not fit; Fits() then tells.
  const float smallest = FontSize() * std::max(minScale, 0.1f);
  for (float fontSize = FontSize();; fontSize = std::max(fontSize * ShrinkStep, smallest)) {
    TextLayout layout = LayOut(fontSize, room.x);
    if (FitsIn(layout, room) || fontSize <= smallest) return layout;
  }
}

bool Text::FitsIn(const TextLayout& layout, Vec2 room) const {
  // At line spacing 1.2 and size 40, a block 48 high counts as 36, because 12 of it is air.
  const float height = layout.size.y - (Style().lineSpacing - LetterHeight) * layout.fontSize;
  return !layout.splitsWord && layout.size.x <= room.x + 0.5f && height <= room.y;
}

}  // namespace engine
