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
  if (!value.style) throw ContentError("there is no text style " + json.Dump());
}

}  // namespace engine
