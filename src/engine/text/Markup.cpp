#include "engine/text/Markup.h"

#include <bit>
#include <charconv>
#include <string>

#include "engine/render/Sprite.h"

namespace engine {
namespace {

/// Takes one character off the front of `text`. A broken sequence gives a question mark.
char32_t TakeCharacter(std::string_view& text) {
  const auto takeByte = [&text] {
    const auto byte = static_cast<unsigned char>(text.front());
    text.remove_prefix(1);
    return byte;
  };
  const unsigned char lead = takeByte();
  const int length = std::countl_one(lead);
  if (length == 0) return lead;
  if (length == 1 || length > 4) return U'?';

  char32_t character = lead & (0x7fu >> length);
  for (int index = 1; index < length; ++index) {
    if (text.empty() || (text.front() & 0xc0) != 0x80) return U'?';
    character = character << 6 | (takeByte() & 0x3fu);
  }
  return character;
}

std::optional<float> ParsePercentage(std::string_view text) {
  int percent = 0;
  const char* end = std::from_chars(text.data(), text.data() + text.size(), percent).ptr;
  if (percent <= 0 || text.substr(end - text.data()) != "%") return std::nullopt;
  return static_cast<float>(percent) / 100.f;
}

constexpr std::string_view IconTag = "icon=";

const Sprite& LoadIcon(std::string_view name) { return Assets::Load<Sprite>(IconPath(name)); }

/// Turns a text with markup into symbols, each with the colour, size and icon that the tags around it give.
class MarkupParser {
 public:
  std::vector<TextSymbol> Parse(std::string_view text) && {
    while (!text.empty()) {
      const std::size_t close = text.front() == '<' ? text.find('>') : std::string_view::npos;
      if (close != std::string_view::npos && ApplyTag(text.substr(1, close - 1))) {
        text.remove_prefix(close + 1);
      } else {
        Add(TakeCharacter(text));
      }
    }
    return std::move(_symbols);
  }

 private:
  void Add(char32_t character, const Sprite* icon = nullptr) {
    _symbols.push_back({character, icon, _colors.back(), _scales.back()});
  }

  /// A stack of optionals takes the value as it is.
  template <class T, class V>
  static bool Open(std::vector<T>& stack, const std::optional<V>& value) {
    if (!value) return false;
    if constexpr (std::is_same_v<T, V>) {
      stack.push_back(*value);
    } else {
      stack.push_back(value);
    }
    return true;
  }

  template <class T>
  static bool Close(std::vector<T>& stack) {
    if (stack.size() > 1) stack.pop_back();
    return true;
  }

  /// False for what is no tag.
  bool ApplyTag(std::string_view tag) {
    const std::string_view value = tag.substr(tag.find('=') + 1);
    if (tag.starts_with("color=")) return Open(_colors, Color::Parse(value));
    if (tag.starts_with("size=")) return Open(_scales, ParsePercentage(value));
    if (tag == "/color") return Close(_colors);
    if (tag == "/size") return Close(_scales);
    if (tag.starts_with(IconTag)) {
      Add(0, &LoadIcon(value));
      return true;
    }
    if (tag == "br") Add(U'\n');
    return tag == "br";
  }

  std::vector<TextSymbol> _symbols;
  std::vector<std::optional<Color>> _colors{std::nullopt};
  std::vector<float> _scales{1.f};
};

}  // namespace

std::vector<TextSymbol> ParseMarkup(std::string_view text) { return MarkupParser().Parse(text); }

std::string IconPath(std::string_view name) {
  return (name.starts_with("art/") ? "" : "art/icons/") + std::string(name);
}

void VisitIconTags(std::string_view text, const std::function<void(std::string_view name)>& visit) {
  for (std::size_t open = text.find('<'); open != std::string_view::npos; open = text.find('<', open + 1)) {
    const std::size_t close = text.find('>', open);
    if (close == std::string_view::npos) return;
    const std::string_view tag = text.substr(open + 1, close - open - 1);
    if (tag.starts_with(IconTag)) visit(tag.substr(IconTag.size()));
  }
}

}  // namespace engine
