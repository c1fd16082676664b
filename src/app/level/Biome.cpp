#include "app/level/Biome.h"

#include <boost/algorithm/string/replace.hpp>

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
void PutWords(Json& json, const Json::Members& words) {
  if (json.IsArray()) {
    for (Json& item : json.AsArray()) PutWords(item, words);
  } else if (json.IsObject()) {
    for (auto& [key, value] : json.AsObject()) PutWords(value, words);
  } else if (json.IsString()) {
    std::string text = json.AsString();
    const JsonPlace* place = json.Place();
    for (const auto& [word, value] : words) {
      if (!value.IsString() || text.find("$" + word) == std::string::npos) continue;
      boost::replace_all(text, "$" + word, value.AsString());
      place = value.Place();
    }
    json = std::move(text);
    json.SetPlace(place);
  }
}

}  // namespace

REGISTER_TYPE(VarnelRuleTile, Biome);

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
  app::PutWords(authored.tiles, words && words->IsObject() ? words->AsObject() : Json::Members{});
  CodecOf<decltype(palette.tiles)>.ReadAt("tiles", &palette.tiles, authored.tiles, reader);
}
