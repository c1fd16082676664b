/*
 * Turns UTF-8 text with angle-bracket tags into a flat list of symbols, and checks authored texts
 * for faulty tags. ParseMarkup is the lenient reader: it shows an unknown tag as ordinary
 * characters, where CheckMarkup throws a ContentError for one. Both use ParsePercentage,
 * Color::Parse and LoadIcon, so they agree on which values read. A tag added to ApplyTag must also
 * enter TagsWithValue or TagsAlone, or CheckMarkup would refuse it. The codec of MarkupText runs
 * CheckMarkup, then looks for placeholders, and stores the text last.
 */
#include "engine/text/Markup.h"

#include <bit>
#include <charconv>
#include <string>

#include "engine/render/Sprite.h"
#include "engine/text/TextFormat.h"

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
  // The count of leading one bits is the length in bytes: 0 for ASCII, 2 to 4 for a longer
  // sequence. A count of 1 is a continuation byte with no lead before it.
  const int length = std::countl_one(lead);
  if (length == 0) return lead;
  if (length == 1 || length > 4) return U'?';

  // The mask keeps the lead's payload bits, and each further byte adds six: for E2 82 AC the value
  // goes from 2 to 0x82 to 0x20AC, the euro sign.
  char32_t character = lead & (0x7fu >> length);
  for (int index = 1; index < length; ++index) {
    // The byte that breaks the sequence stays in `text`, so the next call starts at it and a `<`
    // there can still open a tag.
    if (text.empty() || (text.front() & 0xc0) != 0x80) return U'?';
    character = character << 6 | (takeByte() & 0x3fu);
  }
  return character;
}

// Reads a whole number above zero with `%` straight after it: "70%" gives 0.7, while "70", "70.5%"
// and "0%" give nothing. On letters or a number too large for int, from_chars leaves `percent` at
// 0, which the same test refuses.
std::optional<float> ParsePercentage(std::string_view text) {
  int percent = 0;
  const char* end = std::from_chars(text.data(), text.data() + text.size(), percent).ptr;
  if (percent <= 0 || text.substr(end - text.data()) != "%") return std::nullopt;
  return static_cast<float>(percent) / 100.f;
}

constexpr std::string_view IconTag = "icon=";

// The symbols keep the address of this sprite, so it has to outlive them.
const Sprite& LoadIcon(std::string_view name) { return Assets::Load<Sprite>(IconPath(name)); }

/// Turns a text with markup into symbols, each with the colour, size and icon that the tags around it give.
class MarkupParser {
 public:
  // Eats `text` from the front, a whole tag or one character at a time. When ApplyTag refuses,
  // just the `<` is taken as a character: in `a <3 <br>` the first candidate is `3 <br`, which is
  // no tag, and the scan still reaches `<br>` afterwards.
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
  // The tops of the stacks are what the innermost open tags say. Neither stack is ever empty,
  // since Close leaves the bottom entry.
  void Add(char32_t character, const Sprite* icon = nullptr) {
    _symbols.push_back({character, icon, _colors.back(), _scales.back()});
  }

  /// A stack of optionals takes the value as it is.
  template <class T, class V>
  static bool Open(std::vector<T>& stack, const std::optional<V>& value) {
    // With an unreadable value the tag is refused, and Parse shows it as written.
    if (!value) return false;
    if constexpr (std::is_same_v<T, V>) {
      stack.push_back(*value);
    } else {
      stack.push_back(value);
    }
    return true;
  }

  // The bottom entry is the default and stays. A closing tag with nothing to close still counts as
  // a tag, so it vanishes from the shown text.
  template <class T>
  static bool Close(std::vector<T>& stack) {
    if (stack.size() > 1) stack.pop_back();
    return true;
  }

  /// False for what is no tag.
  bool ApplyTag(std::string_view tag) {
    const std::string_view value = tag.substr(tag.find('=') + 1);
    if (tag.starts_with("color=")) return Open(_colors, Color::Parse(value));
    // A size replaces the one around it instead of multiplying it: 50% inside 50% still gives 0.5.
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
  // Steps on from each `<` by one character, so a stray one does not hide a tag behind it. Once no
  // `>` follows, no later `<` can have one either.
  for (std::size_t open = text.find('<'); open != std::string_view::npos; open = text.find('<', open + 1)) {
    const std::size_t close = text.find('>', open);
    if (close == std::string_view::npos) return;
    const std::string_view tag = text.substr(open + 1, close - open - 1);
    if (tag.starts_with(IconTag)) visit(tag.substr(IconTag.size()));
  }
}

namespace {

/// The tags that ParseMarkup knows, with a value after the `=` or alone.
constexpr std::array<std::string_view, 3> TagsWithValue{"icon=", "color=", "size="};
constexpr std::array<std::string_view, 3> TagsAlone{"br", "/color", "/size"};

/// The tags as an author writes them: `br`, `/color`, ..., `icon=...`.
std::vector<std::string> KnownTags() {
  std::vector<std::string> known(TagsAlone.begin(), TagsAlone.end());
  for (std::string_view name : TagsWithValue) known.push_back(std::string(name) + "...");
  return known;
}

void CheckIcon(std::string_view name) {
  try {
    LoadIcon(name);
  } catch (const ContentError&) {
    std::vector<std::string> icons;
    for (const std::string& file : Assets::ListFiles("art/icons")) {
      // The folder with its slash takes 10 characters and the ending 4, hence 14:
      // "art/icons/coin.svg" has 18, which leaves the 4 of "coin".
      if (file.ends_with(".svg")) icons.push_back(file.substr(10, file.size() - 14));
    }
    const std::vector<std::string> nearest = Nearest(name, icons);
    throw ContentError(
        fmt::format("the icon tag <icon={}> names no picture: an icon is one of art/icons, or "
                    "a picture's whole path below art/{}{}",
                    name, nearest.empty() ? "" : "; the nearest are: ", fmt::join(nearest, ", ")));
  }
}

/// Whether what stands between `<` and `>` is written as a tag is, a word with a value or alone, or its closing:
/// `<colour=#fff>`, `</b>`, but not `<3` or `< 5`.
bool LooksLikeTag(std::string_view tag) {
  // Without an `=` the count is close to npos, and substr cuts it to the end of the tag.
  const std::string_view name =
      tag.substr(tag.starts_with('/') ? 1 : 0, tag.find('=') - (tag.starts_with('/') ? 1 : 0));
  return !name.empty() && std::ranges::all_of(name, [](unsigned char letter) { return std::isalpha(letter); });
}

/// Refuses a tag that the one before it in `open` does not close, or a closing tag with nothing to close.
void Balance(std::vector<std::string_view>& open, std::string_view tag) {
  // Expects an opener with its `=` or a closing tag with its `/`. The stack keeps the bare name,
  // so `color=` is matched by `/color`. An icon tag must not come here, since nothing closes it.
  if (tag == "color=" || tag == "size=") {
    open.push_back(tag.substr(0, tag.size() - 1));
    return;
  }
  const std::string_view closed = tag.substr(1);
  if (open.empty() || open.back() != closed) {
    throw ContentError(open.empty() ? fmt::format("the tag <{}> closes no <{}=...>", tag, closed)
                                    : fmt::format("the tag <{}> closes a <{}=...> where <{}=...> is open; a tag "
                                                  "closes the last one opened",
                                                  tag, closed, open.back()));
  }
  open.pop_back();
}

}  // namespace

void CheckMarkup(std::string_view text) {
  std::vector<std::string_view> open;
  for (std::size_t start = text.find('<'); start != std::string_view::npos; start = text.find('<', start + 1)) {
    const std::string_view rest = text.substr(start + 1);
    // A further `<` ends the tag as well, so in `<br <size=70%>` the first tag is found to lack
    // its `>` rather than to swallow the second.
    const std::size_t end = rest.find_first_of("<>");
    const bool isClosed = end != std::string_view::npos && rest[end] == '>';
    const std::string_view tag = rest.substr(0, end);
    const std::string_view quoted = tag.substr(0, std::min<std::size_t>(tag.size(), 60));
    const auto withValue =
        std::ranges::find_if(TagsWithValue, [&](std::string_view name) { return tag.starts_with(name); });
    if (withValue == TagsWithValue.end()) {
      // `<br this` and `<brthis` are a <br> whose `>` was lost: shown as written, with the words after it.
      const auto begun = std::ranges::find_if(TagsAlone, [&](std::string_view name) { return tag.starts_with(name); });
      // `<br/>` and `<br >` end in their '>' but are no tag the texts take: told as the tag is written.
      const std::string_view bare = tag.substr(0, tag.find_last_not_of("/ ") + 1);
      if (begun != TagsAlone.end() && isClosed && tag != *begun && bare == *begun) {
        throw ContentError(
            fmt::format("the tag <{}> is none that the game knows, and would show as written: it is "
                        "written <{}>; the tags are <{}>",
                        quoted, *begun, fmt::join(KnownTags(), ">, <")));
      }
      // `<br this>` is refused here for its space, although a `>` follows. `<broken>` is spelled
      // like a tag, so it goes on to the message for unknown tags.
      if (begun != TagsAlone.end() && (!isClosed || (tag != *begun && !LooksLikeTag(tag)))) {
        throw ContentError(fmt::format("the tag <{} has no '>'{}{}", *begun, tag == *begun ? "" : ": it reads <",
                                       tag == *begun ? "" : quoted));
      }
      const auto alone = std::ranges::find(TagsAlone, tag);
      if (alone != TagsAlone.end() && tag.starts_with('/')) Balance(open, tag);
      if (alone == TagsAlone.end() && isClosed && LooksLikeTag(tag)) {
        const std::vector<std::string> known = KnownTags();
        const std::string name(tag.substr(0, tag.find('=') + (tag.find('=') == std::string_view::npos ? 0 : 1)));
        // Brought into the form that KnownTags uses: `colour=#fff` becomes `colour=...`, to be
        // compared with `color=...`.
        const std::vector<std::string> nearest = Nearest(name.ends_with('=') ? name + "..." : name, known);
        throw ContentError(fmt::format(
            "the tag <{}> is none that the game knows, and would show as written: the "
            "tags are <{}>{}{}",
            quoted, fmt::join(known, ">, <"), nearest.empty() ? "" : "; the nearest are: ", fmt::join(nearest, ", ")));
      }
      continue;
    }
    const std::string_view value = tag.substr(withValue->size());
    if (!isClosed) throw ContentError(fmt::format("the tag <{} has no '>'", quoted));
    // Comes before the skip for placeholders, so that `<color={shade}>` still counts as open and
    // its closing tag finds it.
    if (*withValue != "icon=") Balance(open, *withValue);
    if (value.find('{') != std::string_view::npos) continue;
    if (*withValue == "icon=") CheckIcon(value);
    if (*withValue == "color=" && !Color::Parse(value)) {
      throw ContentError(fmt::format("the tag <{}> names no colour: a colour is written #rrggbb or #rrggbbaa", quoted));
    }
    if (*withValue == "size=" && !ParsePercentage(value)) {
      throw ContentError(fmt::format("the tag <{}> gives no size: a size is a share of the text's, as 70%", quoted));
    }
  }
  if (!open.empty()) {
    throw ContentError(fmt::format("the tag <{}=...> is not closed by </{}>: a tag is closed in the text that opens it",
                                   open.back(), open.back()));
  }
}

// `value` is assigned last, so a text that is refused leaves it as it was. CheckMarkup lets
// `<icon={kind}>` pass because of the brace; the search for placeholders then finds `kind` and
// refuses the text.
void Codec<MarkupText>::Read(MarkupText& value, const Json& json, Reader&) {
  std::string text = json.AsString();
  CheckMarkup(text);
  std::optional<std::string> placeholder;
  if (const auto fault = ParsePlaceholders(text, [&](const Placeholder& found) {
        if (!placeholder) placeholder = found.name;
      })) {
    throw ContentError(*fault);
  }
  if (placeholder) {
    throw ContentError(
        fmt::format("nothing fills the placeholder {{{}}}: this text is shown as it is written; one "
                    "with values belongs in a table of text/",
                    *placeholder));
  }
  value = std::move(text);
}

Json Codec<MarkupText>::Write(const MarkupText& value) { return std::string(value); }

}  // namespace engine
