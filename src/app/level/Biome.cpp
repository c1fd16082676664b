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
  std::string tiles = authored.tiles.Dump();
  for (const auto& [word, value] : authored.words) boost::replace_all(tiles, "$" + word, value);
  CodecOf<decltype(palette.tiles)>.ReadAt("tiles", &palette.tiles, Json::Parse(tiles), reader);
}
