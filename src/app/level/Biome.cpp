#include "app/level/Biome.h"

#include <boost/algorithm/string/replace.hpp>
#include <cctype>
#include <set>

#include "engine/paths/GridGraph.h"
#include "engine/render/Sprite.h"

namespace app {
namespace {

/// A palette as it is written, before its words are put into its tiles.
struct AuthoredPalette {
  NamedList<std::string> words;
  Json tiles;

  FIELDS(words, tiles)
};

/// Puts the words into the texts of a palette's tiles. A text that takes a word counts as written where the word was.
/// Notes each `$word` that no word gives.
void PutWords(Json& json, const Json::Members& words, std::set<std::string>& missing) {
  if (json.IsArray()) {
    for (Json& item : json.AsArray()) PutWords(item, words, missing);
  } else if (json.IsObject()) {
    for (auto& [key, value] : json.AsObject()) PutWords(value, words, missing);
  } else if (json.IsString()) {
    std::string text = json.AsString();
    const JsonPlace* place = json.Place();
    for (const auto& [word, value] : words) {
      if (!value.IsString() || text.find("$" + word) == std::string::npos) continue;
      boost::replace_all(text, "$" + word, value.AsString());
      place = value.Place();
    }
    for (std::size_t at = text.find('$'); at != std::string::npos; at = text.find('$', at + 1)) {
      const auto end =
          std::find_if(text.begin() + at + 1, text.end(), [](unsigned char c) { return !std::isalnum(c); });
      if (end != text.begin() + at + 1) missing.emplace(text.begin() + at + 1, end);
    }
    json = std::move(text);
    json.SetPlace(place);
  }
}

}  // namespace

REGISTER_TYPE(VarnelRuleTile, Biome);
FOLDER_HOLDS("config/biomes", Biome);  // a level names its biome by file

std::uint8_t VarnelRuleTile::PathCost() const { return IsSolid() ? GridGraph::Blocked : pathCost; }

const VarnelRuleTile* TilePalette::Find(const std::string& name) const {
  const auto found = tiles.find(name);
  return found != tiles.end() ? found->second : nullptr;
}

}  // namespace app

void engine::Codec<app::TilePalette>::Read(app::TilePalette& palette, const Json& json, Reader& reader) {
  app::AuthoredPalette authored;
  FieldList::Of(authored).Read(json, reader);
  const Json* words = json.Find("words");
  std::set<std::string> missing;
  app::PutWords(authored.tiles, words && words->IsObject() ? words->AsObject() : Json::Members{}, missing);
  if (!missing.empty()) {
    // The biome being read gives too few words, whichever file wrote the tiles that take them.
    reader.path.emplace_back("words");
    reader.fault = Reader::Fault{};
    throw ContentError(fmt::format("no word is given for ${}, which the tiles take", fmt::join(missing, ", $")));
  }
  CodecOf<decltype(palette.tiles)>.ReadAt("tiles", &palette.tiles, authored.tiles, reader);
}
