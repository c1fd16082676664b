#include "engine/text/TextStyle.h"

#include <cctype>
#include <map>

namespace engine {
namespace {

constexpr std::string_view StyleFolder = "config/text-styles";

std::string LettersOf(std::string_view name) {
  std::string letters;
  for (const unsigned char character : name) {
    if (std::isalnum(character)) letters += static_cast<char>(std::tolower(character));
  }
  return letters;
}

std::map<std::string, std::string> ListStylePaths() {
  std::map<std::string, std::string> paths;
  for (const std::string& path : Assets::List(StyleFolder)) paths[LettersOf(path.substr(StyleFolder.size()))] = path;
  return paths;
}

}  // namespace

REGISTER_TYPE(TextStyle);

const TextStyle* TextStyle::Find(std::string_view name) {
  static const std::map<std::string, std::string> paths = ListStylePaths();
  const auto found = paths.find(LettersOf(name));
  return found != paths.end() ? &Assets::Load<TextStyle>(found->second) : nullptr;
}

const TextStyle& TextStyle::Default() {
  static const TextStyle style;
  return style;
}

namespace {

/// The style that content names, spelt as its asset is named: the code's looser look-up would take "Title" for
/// "title", but a name that differs from every style's by a letter's case is a slip like any other.
const TextStyle& FindAuthoredStyle(std::string_view name) {
  std::vector<std::string> names;
  for (const std::string& path : Assets::List(StyleFolder)) {
    names.push_back(path.substr(StyleFolder.size() + 1));
    if (names.back() == name) return Assets::Load<TextStyle>(path);
  }
  const std::vector<std::string> nearest = Nearest(name, names);
  ContentError missing(fmt::format("there is no text style \"{}\"{}{}", name,
                                   nearest.empty() ? "" : "; the nearest are: ", fmt::join(nearest, ", ")));
  // With no style at all, the file that gives them is missing: it is told once, with the fields that name its styles.
  if (names.empty()) missing.missingFile = std::string(StyleFolder) + ".json";
  throw missing;
}

}  // namespace

void Codec<NamedTextStyle>::Read(NamedTextStyle& value, const Json& json, Reader&) {
  value.style = &FindAuthoredStyle(json.AsString());
}

void Codec<TextStyleName>::Read(TextStyleName& value, const Json& json, Reader&) {
  const std::string name = json.AsString();
  if (!name.empty()) FindAuthoredStyle(name);
  value = name;
}

Json Codec<TextStyleName>::Write(const TextStyleName& value) { return std::string(value); }

}  // namespace engine
