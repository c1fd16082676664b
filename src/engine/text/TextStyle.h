#pragma once

#include <string>
#include <string_view>

#include "engine/assets/Assets.h"
#include "engine/text/Font.h"
#include "engine/text/Markup.h"

namespace engine {

/// A named look for texts, from content/config/text-styles.
class TextStyle final : public Asset {
 public:
  /// Null when there is none. "Coin Icon", "CoinIcon" and "coin-icon" all name coin-icon.json.
  static const TextStyle* Find(std::string_view name);

  /// White with an ink outline: what a text without a style looks like.
  static const TextStyle& Default();

  FontWeight weight = FontWeight::Black;
  float size = 48.f;
  Color color = Color::White;
  /// Whether the letters stand on a dropped outline.
  bool outline = true;
  Color outlineColor{45 / 255.f, 27 / 255.f, 46 / 255.f};
  float lineSpacing = 1.15f;
  /// Markup that is put round every text of this style.
  MarkupText prefix;
  MarkupText suffix;

  FIELDS(weight, Within(size, 1, 1000), color, outline, outlineColor, lineSpacing, prefix, suffix)
};

/// A field that holds a style and is authored as its name, spelt as the style is: "coin-icon".
struct NamedTextStyle {
  const TextStyle* style = &TextStyle::Default();
};

template <>
struct Codec<NamedTextStyle> {
  static void Read(NamedTextStyle& value, const Json& json, Reader&);
};

/// A style's name that the code looks the style up by in play, as a rarity's; it is checked as NamedTextStyle is.
struct TextStyleName : std::string {
  using std::string::string;
  TextStyleName(std::string name) : std::string(std::move(name)) {}
};

ENGINE_DECLARE_CODEC(TextStyleName);

}  // namespace engine
