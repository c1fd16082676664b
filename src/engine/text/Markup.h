#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/Fields.h"
#include "engine/core/Math.h"

namespace engine {

class Sprite;

/// One character or inline icon of a text, with what the markup round it says.
struct TextSymbol {
  char32_t character = 0;
  const Sprite* icon = nullptr;
  std::optional<Color> color;
  float scale = 1.f;

  bool IsIcon() const { return icon != nullptr; }
};

/// Reads UTF-8 with the tags `<color=#ffc531>...</color>`, `<size=70%>...</size>`, `<icon=coin>` (a sprite of
/// art/icons, or any sprite's full path) and `<br>`. Anything else in angle brackets is ordinary text. Throws
/// ContentError for an icon that does not exist.
std::vector<TextSymbol> ParseMarkup(std::string_view text);

/// The sprite that an icon tag names: "coin" is art/icons/coin, and a name that begins with "art/" is a whole path.
std::string IconPath(std::string_view name);

/// Hands the name of each icon tag of a text, "coin" of `<icon=coin>`, to `visit`, as ParseMarkup finds them.
void VisitIconTags(std::string_view text, const std::function<void(std::string_view name)>& visit);

/// Throws ContentError for a tag that ParseMarkup would show as written or refuse: one of its tags without its `>`,
/// a colour or a size that does not read, or an icon that names no picture. A value that holds a placeholder is known
/// only when the text is shown.
void CheckMarkup(std::string_view text);

/// An authored text that the game shows as it is written, markup and all, with nothing to fill it: a style's prefix,
/// a currency's icon tag. Its markup is checked, and a placeholder refused, as it is read.
struct MarkupText : std::string {
  using std::string::string;
  MarkupText(std::string text) : std::string(std::move(text)) {}
};

ENGINE_DECLARE_CODEC(MarkupText);

}  // namespace engine
