#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/text/Localization.h"
#include "engine/text/TextLayout.h"
#include "engine/text/TextStyle.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Measurable.h"

namespace engine {

/// Shows a plain or a localized text, with markup, in its rectangle. It wraps, and shrinks when it still does not fit.
/// On a plain transform it is one unbroken block round the object's position: a number floating over a monster.
class Text final : public Graphic, public Measurable {
 public:
  Text() { blocksInput = false; }

  /// What it shows, with its markup.
  const std::string& Value() const;

  /// Shows a plain text, and forgets the localized one.
  void SetText(std::string value);

  /// Shows a copy of the string, and follows its variables and the language from now on.
  void SetText(LocalizedString value);

  /// The string that it follows, empty for a plain text. Its arguments and variables may be changed in place.
  LocalizedString& Localized();

  const TextStyle& Style() const { return *style.style; }

  /// Takes the style's colour too, but keeps the alpha.
  void SetStyle(const TextStyle& value);

  /// Does nothing, and says so, when there is no style of that name.
  bool SetStyle(std::string_view name);

  float FontSize() const { return size.value_or(Style().size); }
  void SetFontSize(float value);
  void SetAlignment(Alignment value);

  /// Characters and icons, without the markup.
  int CharacterCount() const;

  /// Draws only the first so many, each where it stands in the whole text: a typewriter. Negative shows all,
  /// and so does setting a text.
  void SetVisibleCharacters(int count) { _visibleCharacters = count; }
  int VisibleCharacters() const { return _visibleCharacters < 0 ? CharacterCount() : _visibleCharacters; }

  /// The size that it would like: unwrapped, or when wrapped at `width`.
  Vec2 PreferredSize(float width = Infinity) const;

  /// The lines as they are drawn, after wrapping and shrinking.
  const TextLayout& Layout() const;

  /// Whether those lines fit its rectangle without a word split, even at the smallest size it may shrink to.
  bool Fits() const;

  /// Where the letters of those lines stand, in its object's coordinates: the lines' block without the air above the
  /// first and below the last.
  Rect LettersRect() const;

  SizeWish Measure(Axis axis) override;
  void DrawInRect(DrawList& list) override;

 private:
  /// A layout, and the room that it was made for.
  struct CachedLayout {
    std::optional<Vec2> room;
    TextLayout layout;
  };

  void OnAssembled() override;
  Color DefaultColor() const override { return Style().color; }
  void Invalidate() const;
  const std::vector<TextSymbol>& Symbols() const;
  TextLayout LayOut(float fontSize, float width) const;
  TextLayout LayOutToFit(Vec2 room) const;
  bool FitsIn(const TextLayout& layout, Vec2 room) const;

  mutable MarkupText text;
  FilledText localized;
  NamedTextStyle style;
  std::optional<float> size;
  Alignment align = Alignment::Center;
  bool wrap = true;
  /// Evens out its wrapped lines, so that no word is left alone on the last one.
  bool balance = true;
  /// How far it may shrink to fit, as a share of its size; 1 forbids it.
  float minScale = 0.5f;

  int _visibleCharacters = -1;
  mutable std::uint64_t _formattedRevision = 0;
  mutable std::optional<std::vector<TextSymbol>> _symbols;
  mutable CachedLayout _unwrapped;
  mutable CachedLayout _wrapped;
  mutable CachedLayout _fitted;

  FIELDS_WITH(Graphic, text, localized, style, Within(size, 1, 1000), align, wrap, balance, Within(minScale, 0, 1))
};

}  // namespace engine
