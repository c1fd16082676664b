#include "app/level/Biome.h"

#include <boost/algorithm/string/replace.hpp>
#include <cctype>
#include <map>
#include <ranges>
#include <set>

#include "engine/assets/Documents.h"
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

/// A `$word` that no word gives: where the first text that takes it was written, or where the value of the word that
/// brought it in was, with the text as the tiles write it.
struct MissingWord {
  const JsonPlace* place = nullptr;
  std::string broughtInto;
};
using MissingWords = std::map<std::string, MissingWord>;

/// Puts the words into the texts of a palette's tiles. A text that takes a word counts as written where the word was.
/// Notes each `$word` that no word gives.
void PutWords(Json& json, const Json::Members& words, MissingWords& missing) {
  if (json.IsArray()) {
    for (Json& item : json.AsArray()) PutWords(item, words, missing);
  } else if (json.IsObject()) {
    for (auto& [key, value] : json.AsObject()) PutWords(value, words, missing);
  } else if (json.IsString()) {
    const std::string written = json.AsString();
    std::string text = written;
    const JsonPlace* place = json.Place();
    for (const auto& [word, value] : words) {
      if (!value.IsString() || text.find("$" + word) == std::string::npos) continue;
      // A word that a word's value names stands in the text too; the text counts as written where the word it names
      // itself was.
      const bool named = written.find("$" + word) != std::string::npos;
      boost::replace_all(text, "$" + word, value.AsString());
      if (named) place = value.Place();
    }
    for (std::size_t at = text.find('$'); at != std::string::npos; at = text.find('$', at + 1)) {
      const auto end =
          std::find_if(text.begin() + at + 1, text.end(), [](unsigned char c) { return !std::isalnum(c); });
      if (end == text.begin() + at + 1) continue;
      // A `$word` that only a word's value brought in is that word's fault, not the text's that takes it.
      std::string token(text.begin() + at + 1, end);
      if (written.find("$" + token) != std::string::npos) {
        missing.emplace(token, MissingWord{json.Place(), {}});
      } else {
        missing.emplace(token, MissingWord{place, written});
      }
    }
    json = std::move(text);
    json.SetPlace(place);
  }
}

/// Whether another document of the folder where these words were written gives a word that the token begins with, as
/// "shade" for "$shade50": then the token is a word that this biome lacks, not a misspelling in the tiles.
bool IsGivenByAnother(std::string_view token, const Json& words) {
  if (!words.Place()) return true;
  const std::string file = Documents::Describe(*words.Place());
  for (const std::string& path : Assets::List(file.substr(0, file.rfind('/', file.find(':'))))) {
    const Json* other = Documents::Find(path).json;
    if (other && other->IsObject()) other = other->Find("palette");
    if (other && other->IsObject()) other = other->Find("words");
    if (!other || !other->IsObject()) continue;
    for (const auto& [word, value] : other->AsObject()) {
      if (token.starts_with(word)) return true;
    }
  }
  return false;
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
  app::MissingWords missing;
  app::PutWords(authored.tiles, words && words->IsObject() ? words->AsObject() : Json::Members{}, missing);
  if (!missing.empty()) {
    // A word that no biome gives is misspelt where the tile that takes it was written, such as the base that every
    // biome extends.
    for (const auto& [word, at] : missing) {
      if (!at.place || !words || app::IsGivenByAnother(word, *words)) continue;
      reader.path.emplace_back("tiles");
      reader.fault = Reader::Fault{at.place, reader.path.size() - 1};
      if (at.broughtInto.empty()) throw ContentError(fmt::format("no biome gives a word for ${}", word));
      throw ContentError(
          fmt::format("no biome gives a word for ${}, which this value makes of the tiles' \"{}\"; a "
                      "\"$\" in a word's value names another word",
                      word, at.broughtInto));
    }
    // Otherwise the biome being read gives too few words, whichever file wrote the tiles that take them.
    reader.path.emplace_back("words");
    reader.fault = Reader::Fault{};
    throw ContentError(
        fmt::format("no word is given for ${}, which the tiles take", fmt::join(std::views::keys(missing), ", $")));
  }
  CodecOf<decltype(palette.tiles)>.ReadAt("tiles", &palette.tiles, authored.tiles, reader);
}
