#include "app/level/LevelMap.h"

#include <map>
#include <utility>

#include "app/ids/Names.h"
#include "app/level/Biome.h"
#include "app/level/Waves.h"
#include "app/units/BuildingConfigs.h"
#include "engine/assets/Documents.h"
#include "engine/paths/GridGraph.h"

namespace app {
namespace {

/// The cells round the map that are baked with it, so that its edge has neighbours and its trees a wall behind them.
/// How far the level shows beyond them depends on the screen: the level grows them as far as its camera looks.
constexpr int SurroundingsDepth = 6;

/// The tile that monsters follow.
constexpr char LaneTile[] = "lane";

const MapSymbol& SymbolOf(const LevelMap& map, const std::string& character) {
  const auto found = map.legend.find(character);
  if (found == map.legend.end()) throw ContentError(fmt::format("the map's legend has no '{}'", character));
  return found->second;
}

const VarnelRuleTile& TileNamed(const LevelMap& map, const std::string& name) {
  const VarnelRuleTile* tile = map.biome->palette.Find(name);
  // The legend may be a base's, which is then to blame for every level.
  if (!tile) Assets::RefuseValue(&name, fmt::format("the biome {} has no tile \"{}\"", map.biome->Name(), name));
  return *tile;
}

/// Where the levels place a spawn point in an outermost column: the first place, and how many levels do.
struct SpawnPlaces {
  std::string firstAtEdge;
  int levelsAtEdge = 0;
};

/// What every level's map, as written with what it extends, places of each spawn point in an outermost column, by the
/// point's path.
const std::map<std::string, SpawnPlaces>& PlacesOfSpawnPoints() {
  static const auto places = [] {
    std::map<std::string, SpawnPlaces> found;
    for (const std::string& path : Assets::List("levels")) {
      Json level;
      try {
        level = Documents::ResolveAsset(*Documents::Find(path).json);
      } catch (const ContentError&) {
        continue;
      }
      const Json* map = level.Find("map");
      const Json* rows = map && map->IsObject() ? map->Find("rows") : nullptr;
      const Json* legend = map && map->IsObject() ? map->Find("legend") : nullptr;
      if (!rows || !rows->IsArray() || !legend || !legend->IsObject()) continue;
      std::set<std::string> atEdge;
      for (std::size_t y = 0; y < rows->AsArray().size(); ++y) {
        const Json& row = rows->AsArray()[y];
        if (!row.IsString()) continue;
        const std::vector<std::string> characters = CharactersOf(row.AsString());
        for (std::size_t x = 0; x < characters.size(); ++x) {
          const Json* symbol = legend->Find(characters[x]);
          const Json* point = symbol && symbol->IsObject() ? symbol->Find("spawnPoint") : nullptr;
          if (!point || !point->IsString()) continue;
          if (x != 0 && x + 1 != characters.size()) continue;
          if (found[point->AsString()].firstAtEdge.empty()) {
            found[point->AsString()].firstAtEdge =
                fmt::format("{}: map.rows.{}, column {}", Documents::Find(path).origin, y, x + 1);
          }
          atEdge.insert(point->AsString());
        }
      }
      for (const std::string& point : atEdge) ++found[point].levelsAtEdge;
    }
    return found;
  }();
  return places;
}

/// A spawn point that is not hidden stands in an outermost column, where its portal is cut off. When several levels
/// place it there, it was meant to be hidden, as an ambush's is, and that is told once at the point; else at the row.
void RefuseSpawnPointAtEdge(const SpawnLocatorConfig& point, int row, int column) {
  constexpr std::string_view Fault = "a spawn point stands in an outermost column, where its portal is cut off";
  const auto places = PlacesOfSpawnPoints().find(point.Path());
  if (places != PlacesOfSpawnPoints().end() && places->second.levelsAtEdge > 1) {
    const JsonPlace* written = PlaceOfValue(&point.isHidden);
    throw LocatedError(written ? Documents::Describe(*written) : Assets::OriginOf(point) + ": isHidden",
                       fmt::format("false, but {} levels stand it in an outermost column, where only a hidden spawn "
                                   "point may stand, as at {}",
                                   places->second.levelsAtEdge, places->second.firstAtEdge));
  }
  throw ContentError(fmt::format("map.rows.{}, column {}: {}", row, column + 1, Fault));
}

/// Turns a map's rows into the level's data: tiles, spawn points, spots, the hero and the town house.
class MapBaker {
 public:
  MapBaker(const LevelMap& map, LevelData& data)
      : _map(map),
        _data(data),
        _first(map.Area().min + 0.5f),
        _last(map.Area().max - 0.5f),
        _random(static_cast<std::uint64_t>(map.seed)) {
    for (const std::string& row : map.rows) _cells.push_back(CharactersOf(row));
  }

  void Bake() {
    CheckRows();
    CheckPlaces();
    _data.CleanAllData();
    for (int y = _last.y + SurroundingsDepth; y >= _first.y - SurroundingsDepth; --y) {
      for (int x = _first.x - SurroundingsDepth; x <= _last.x + SurroundingsDepth; ++x) BakeCell({x, y});
    }
    const auto costOf = [this](Vec2i cell) { return TileNamed(SymbolAt(cell).tile).PathCost(); };
    _data.pathfindingData = GridGraph::FromTiles(_first, _last, costOf).ToBytes();
  }

 private:
  /// Rows count from 0, as the field's path does, and columns from 1, as an editor does.
  void CheckRows() const {
    if (!_map.biome) throw ContentError("map.biome: the map has no biome");
    CheckLegendKeys();
    if (!_map.legend.contains(_map.surroundings)) {
      Assets::RefuseValue(&_map.surroundings, "map.surroundings", LegendLacks(_map.surroundings, _map.legend));
    }
    CheckHalves();
    const auto [width, isMost] = RowsLength();
    for (std::size_t y = 0; y < _map.rows.size(); ++y) {
      const std::string& row = _map.rows[y];
      const std::vector<std::string>& characters = _cells[y];
      if (const std::size_t length = characters.size(); length != width) {
        const std::size_t off = length > width ? length - width : width - length;
        throw ContentError(fmt::format("map.rows.{}: the row \"{}\" is {} long, {} {} than the {} {}", y, row, length,
                                       off == 1 ? "one" : std::to_string(off), length > width ? "more" : "less",
                                       isMost ? "others'" : "first's", width));
      }
      for (std::size_t x = 0; x < characters.size(); ++x) {
        if (!_map.legend.contains(characters[x])) {
          throw ContentError(
              fmt::format("map.rows.{}, column {}: {}", y, x + 1, LegendLacks(characters[x], _map.legend)));
        }
        // A tile that the biome lacks is the legend's fault, before any rule of where things stand.
        TileNamed(SymbolOf(characters[x]).tile);
      }
      CheckPairs(static_cast<int>(y));
    }
    CheckSpotTiles();
  }

  /// A key of the legend is one character, which the rows draw; a longer one is refused where it is written.
  void CheckLegendKeys() const {
    for (const auto& [key, symbol] : _map.legend) {
      const std::string fault = LegendKeyFault(key);
      if (fault.empty()) continue;
      // The entry's own place, which its first field, the tile, takes over where it is written.
      const JsonPlace* place = PlaceOfValue(&symbol);
      if (place && place->step != key && place->parent) place = place->parent;
      if (place) throw LocatedError(Documents::Describe(*place), fault);
      throw ContentError(fmt::format("map.legend.{}: {}", key, fault));
    }
  }

  /// The length that the rows must share: the one that most rows have, so that the row that differs is told, or the
  /// first row's where no length is most rows'. With whether most rows have it.
  std::pair<std::size_t, bool> RowsLength() const {
    std::map<std::size_t, std::size_t> counts;
    for (const std::vector<std::string>& row : _cells) ++counts[row.size()];
    for (const auto& [length, count] : counts) {
      if (2 * count > _cells.size()) return {length, true};
    }
    return {_cells.empty() ? 0 : _cells.front().size(), false};
  }

  /// A pair's right half is a character of its own, which is no pair's left half: else every row that holds the left
  /// half would be refused for what the legend, often a base's, says.
  void CheckHalves() const {
    for (const auto& [left, symbol] : _map.legend) {
      if (symbol.rightHalf.empty()) continue;
      const auto right = _map.legend.find(symbol.rightHalf);
      if (symbol.rightHalf == left) {
        Assets::RefuseValue(&symbol.rightHalf, fmt::format("map.legend.{}.rightHalf", left),
                            fmt::format("'{}' is its own right half; a pair's halves are two characters", left));
      }
      if (right != _map.legend.end() && !right->second.rightHalf.empty()) {
        Assets::RefuseValue(&symbol.rightHalf, fmt::format("map.legend.{}.rightHalf", left),
                            fmt::format("'{}' is the left half of \"{}{}\", and can't also be the right half of '{}'",
                                        symbol.rightHalf, symbol.rightHalf, right->second.rightHalf, left));
      }
    }
  }

  /// A trap or a road blocker stands on a lane, any other building off the lanes, wherever the legend's character is
  /// drawn: a spot whose tile says otherwise is the legend's fault, often a base's, and not that of each row that draws
  /// it. The characters are taken as the map is baked, top row first, so that a building that does not load is told
  /// as it is at the first place.
  void CheckSpotTiles() const {
    std::set<std::string> seen;
    for (const std::vector<std::string>& row : _cells) {
      for (const std::string& character : row) {
        if (seen.insert(character).second) CheckSpotTile(character, SymbolOf(character));
      }
    }
  }

  void CheckSpotTile(const std::string& character, const MapSymbol& symbol) const {
    const bool isOnLane = symbol.tile == LaneTile;
    if (symbol.spot.empty() || BuildingOf(symbol).StandsOnLane() == isOnLane) return;
    const std::string why =
        isOnLane ? "stands off the lanes; only a trap or a road blocker stands on a lane"
                 : fmt::format("stands on a lane, in the monsters' way; give it the tile \"{}\"", LaneTile);
    Assets::RefuseValue(&symbol.tile, fmt::format("map.legend.{}.tile", character),
                        fmt::format("\"{}\", but '{}' offers {}, which {}", symbol.tile, character, symbol.spot, why));
  }

  /// Each half of a pair, such as a cliff's "[]", stands beside the other.
  void CheckPairs(int y) const {
    const std::vector<std::string>& row = _cells[static_cast<std::size_t>(y)];
    for (const auto& [left, symbol] : _map.legend) {
      if (symbol.rightHalf.empty()) continue;
      const std::string pair = left + symbol.rightHalf;
      for (std::size_t x = 0; x < row.size(); ++x) {
        const std::string& here = row[x];
        if (here == left && (x + 1 == row.size() || row[x + 1] != symbol.rightHalf)) {
          Refuse(y, static_cast<int>(x),
                 fmt::format("'{}' stands without the '{}' right of it; it is half of \"{}\"", left, symbol.rightHalf,
                             pair));
        }
        if (here == symbol.rightHalf && (x == 0 || row[x - 1] != left)) {
          Refuse(y, static_cast<int>(x),
                 fmt::format("'{}' stands without the '{}' left of it; it is half of \"{}\"", here, left, pair));
        }
      }
    }
  }

  /// The rules for where things stand: one hero and one town house, portals inside the outermost columns, and spots
  /// clear of the lanes and of each other.
  void CheckPlaces() const {
    std::map<Landmark, int> landmarkCounts;
    for (int row = 0; row < std::ssize(_map.rows); ++row) {
      for (int column = 0; column < std::ssize(_cells.front()); ++column) {
        const MapSymbol& symbol = SymbolAtPlace(row, column);
        ++landmarkCounts[symbol.landmark];
        const bool isOutermost = column == 0 || column + 1 == std::ssize(_cells.front());
        if (symbol.spawnPoint && !symbol.spawnPoint->isHidden && isOutermost) {
          RefuseSpawnPointAtEdge(*symbol.spawnPoint, row, column);
        }
        if (!symbol.spot.empty()) CheckSpotSurroundings(row, column, symbol.tile == LaneTile);
        if (!symbol.spot.empty() && symbol.tile == LaneTile) CheckOnALane(row, column);
      }
    }
    const auto count = [&](Landmark landmark) { return landmarkCounts[landmark]; };
    if (count(Landmark::Hero) != 1) {
      throw ContentError(fmt::format("map.rows: the map has {} heroes, and needs exactly one", count(Landmark::Hero)));
    }
    if (count(Landmark::TownHouse) != 1) {
      throw ContentError(
          fmt::format("map.rows: the map has {} town houses, and needs exactly one", count(Landmark::TownHouse)));
    }
  }

  /// A spot beside a lane would stand in the monsters' way; one on a lane is a trap or a blocker, and belongs there.
  void CheckSpotSurroundings(int row, int column, bool isOnLane) const {
    VisitNeighbours(row, column, [&](int x, int y, const MapSymbol& near) {
      if (!near.spot.empty()) Refuse(row, column, "a building spot touches another; keep them two characters apart");
      if (!isOnLane && (x == 0 || y == 0) && near.tile == LaneTile) {
        Refuse(row, column, "a building spot touches a lane; keep it two characters from the lane's middle");
      }
    });
  }

  /// A spot on the lane's own tile, a trap or a blocker, is there for the monsters that follow the lane, so the lane
  /// goes on beside it, diagonals included. (A portal may stand alone: what flies from it follows no lane.)
  void CheckOnALane(int row, int column) const {
    bool isBesideLane = false;
    VisitNeighbours(row, column, [&](int, int, const MapSymbol& near) { isBesideLane |= near.tile == LaneTile; });
    if (isBesideLane) return;
    Refuse(row, column,
           fmt::format("'{}' stands on a lane, but no lane runs beside it; draw it where a lane goes on",
                       CellAt(row, column)));
  }

  /// Calls `visit(x, y, symbol)` for each of the eight cells round a place that lie inside the rows.
  template <class Visit>
  void VisitNeighbours(int row, int column, Visit visit) const {
    for (int y = -1; y <= 1; ++y) {
      for (int x = -1; x <= 1; ++x) {
        const int nearRow = row + y;
        const int nearColumn = column + x;
        if ((x == 0 && y == 0) || nearRow < 0 || nearColumn < 0 || nearRow >= std::ssize(_map.rows) ||
            nearColumn >= std::ssize(_cells.front())) {
          continue;
        }
        visit(x, y, SymbolAtPlace(nearRow, nearColumn));
      }
    }
  }

  /// The character in a row's column, both counted from 0.
  const std::string& CellAt(int row, int column) const {
    return _cells[static_cast<std::size_t>(row)][static_cast<std::size_t>(column)];
  }
  const MapSymbol& SymbolAtPlace(int row, int column) const { return SymbolOf(CellAt(row, column)); }

  [[noreturn]] static void Refuse(int row, int column, std::string_view fault) {
    throw ContentError(fmt::format("map.rows.{}, column {}: {}", row, column + 1, fault));
  }

  void BakeCell(Vec2i cell) {
    const std::string& tileName = PickTile(cell);
    TileNamed(tileName);
    _data.SaveTilemapData(tileName, cell);
    Place(SymbolAt(cell), Vec2(cell));
  }

  const std::string& PickTile(Vec2i cell) {
    const MapSymbol& symbol = SymbolAt(cell);
    if (!symbol.IsAlternateIn(cell) && !symbol.scatter.empty() && IsInTheOpen(cell) &&
        _random.Value() < _map.scatterChance) {
      return symbol.scatter;
    }
    return symbol.TileIn(cell);
  }

  void Place(const MapSymbol& symbol, Vec2 position) {
    if (symbol.landmark == Landmark::Hero) _data.heroPosition = position;
    if (symbol.landmark == Landmark::TownHouse) _data.townHousePosition = position;
    if (symbol.spawnPoint) _data.spawnPointDataList.push_back({position, symbol.spawnPoint});
    if (!symbol.spot.empty()) _data.buildingSpotDataList.push_back({position, &BuildingOf(symbol)});
  }

  bool IsInTheOpen(Vec2i cell) const {
    for (int y = -1; y <= 1; ++y) {
      for (int x = -1; x <= 1; ++x) {
        const MapSymbol* neighbour = &SymbolAt(cell + Vec2i(x, y));
        if (neighbour != &SymbolAt(cell) && neighbour != &SymbolOf(_map.surroundings)) return false;
      }
    }
    return true;
  }

  /// The building that a spot offers. The spot may be a base's legend, which is then to blame for every level; a unit
  /// that is missing is told with the file that gave it, once, whatever else names it.
  static const BuildingConfig& BuildingOf(const MapSymbol& symbol) {
    try {
      return Assets::Load<BuildingConfig>(UnitConfigPath(symbol.spot));
    } catch (const LocatedError&) {
      throw;
    } catch (const ContentError& error) {
      try {
        Assets::RefuseValue(&symbol.spot, error.what());
      } catch (ContentError& refused) {
        refused.missingFile = error.missingFile;
        throw;
      }
    }
  }

  const MapSymbol& SymbolAt(Vec2i cell) const {
    if (glm::clamp(cell, _first, _last) != cell) return SymbolOf(_map.surroundings);
    return SymbolAtPlace(_last.y - cell.y, cell.x - _first.x);
  }

  const MapSymbol& SymbolOf(const std::string& character) const { return app::SymbolOf(_map, character); }
  const VarnelRuleTile& TileNamed(const std::string& name) const { return app::TileNamed(_map, name); }

  const LevelMap& _map;
  LevelData& _data;
  /// The rows' characters, each a UTF-8 code point.
  std::vector<std::vector<std::string>> _cells;
  Vec2i _first;
  Vec2i _last;
  RandomSource _random;
};

}  // namespace

void LevelMap::Bake(LevelData& data) const {
  if (!Area().IsEmpty()) MapBaker(*this, data).Bake();
}

Rect LevelMap::Area() const {
  const Vec2i size(rows.empty() ? 0 : CharactersOf(rows.front()).size(), rows.size());
  const Vec2 corner = Vec2(-(size.x / 2), 0) - 0.5f;
  return {corner, corner + Vec2(size)};
}

const VarnelRuleTile& LevelMap::SurroundingTile(Vec2i cell) const {
  if (!biome) throw ContentError("the map has no biome");
  return TileNamed(*this, SymbolOf(*this, surroundings).TileIn(cell));
}

std::string UnitConfigPath(std::string_view name) {
  static std::vector<std::string> paths;
  const std::string ending = fmt::format("/{}", name);
  const auto isNamed = [&](const std::string& path) { return path.ends_with(ending); };
  if (std::ranges::none_of(paths, isNamed)) paths = Assets::List("config/units");

  const auto found = std::ranges::find_if(paths, isNamed);
  if (found != paths.end()) return *found;

  std::vector<std::string> names;
  for (const std::string& path : paths) names.push_back(path.substr(path.rfind('/') + 1));
  const std::vector<std::string> nearest = Nearest(name, names);
  ContentError missing(fmt::format("there is no unit \"{}\" below config/units{}{}", name,
                                   nearest.empty() ? "" : "; the nearest are: ", fmt::join(nearest, ", ")));
  // Many units missing are told once, at their folder: a file of them has more likely gone than each been misspelt.
  missing.missingFile = "config/units";
  throw missing;
}

}  // namespace app
