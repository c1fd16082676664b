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

void Codec<NamedTextStyle>::Read(NamedTextStyle& value, const Json& json, Reader&) {
  value.style = TextStyle::Find(json.AsString());
  if (value.style) return;
  ContentError missing("there is no text style " + json.Dump());
  // With no style at all, the file that gives them is missing: it is told once, with the fields that name its styles.
  if (Assets::List(StyleFolder).empty()) missing.missingFile = std::string(StyleFolder) + ".json";
  throw missing;
}

}  // namespace engine
