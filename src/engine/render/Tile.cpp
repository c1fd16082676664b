#include "engine/render/Tile.h"

#include <algorithm>
#include <cstdint>

#include "engine/render/Sprite.h"
#include "engine/render/TileMap.h"

namespace engine {
namespace {

/// Random numbers that depend only on a cell and a layer, and leave the game's random source alone.
class CellNoise {
 public:
  CellNoise(Vec2i cell, std::uint32_t layer)
      : _state(static_cast<std::uint32_t>(cell.x) * 73856093u ^ static_cast<std::uint32_t>(cell.y) * 19349663u ^
               layer * 83492791u) {}

  /// From 0 up to 1.
  float Next() {
    std::uint32_t bits = _state += 0x9e3779b9u;
    bits = (bits ^ bits >> 16) * 0x21f0aaadu;
    bits = (bits ^ bits >> 15) * 0x735a2d97u;
    return static_cast<float>(bits >> 8) / (1 << 24);
  }

  float NextSigned() { return Next() * 2 - 1; }

 private:
  std::uint32_t _state;
};

Stamp MakeStamp(const TileLayer& layer, const Sprite& sprite, Vec2 point, bool flipX, CellNoise& noise) {
  const Vec2 position = point + layer.offset + layer.jitter * Vec2{noise.NextSigned(), noise.NextSigned()};
  Vec2 size = layer.size.value_or(sprite.Size() / Sprite::PixelsPerUnit);
  size *= layer.scale * (1 + layer.scaleJitter * noise.NextSigned());
  if (flipX != (layer.randomFlip && noise.Next() < 0.5f)) {
    size.x = -size.x;
  }
  const Vec2 corner = position - size * sprite.Pivot();
  return {&sprite, {corner, corner + size}, layer.color, layer.order, layer.standing, position.y};
}

}  // namespace

REGISTER_TYPE(Tile);

bool Tile::Joins(const Tile* other) const {
  return other == this || (other && !group.empty() && other->group == group);
}

void Tile::AddStamps(const TileMap& map, Vec2i cell, std::vector<Stamp>& stamps) const {
  std::uint32_t layerNumber = 0;
  for (const TileLayer& layer : layers) {
    // The coats of a lane share their noise, so that its rim follows every bulge of its base.
    ++layerNumber;
    CellNoise noise(cell, layer.flowing && layer.chance >= 1 ? 0 : layerNumber);
    const auto rule = std::ranges::find_if(layer.rules, [&](const TileRule& each) { return Matches(each, map, cell); });
    const bool hasRule = rule != layer.rules.end();
    const std::vector<const Sprite*>& sprites = hasRule ? rule->sprites : layer.sprites;
    if (sprites.empty()) {
      continue;
    }
    for (const Vec2& point : layer.flowing ? FlowPoints(map, cell) : std::vector{Vec2(cell)}) {
      const Sprite* sprite = sprites[static_cast<std::size_t>(noise.Next() * static_cast<float>(sprites.size()))];
      if (sprite && noise.Next() < layer.chance) {
        stamps.push_back(MakeStamp(layer, *sprite, point, hasRule && rule->flipX, noise));
      }
    }
  }
}

bool Tile::Matches(const TileRule& rule, const TileMap& map, Vec2i cell) const {
  for (std::size_t row = 0; row < rule.neighbours.size(); ++row) {
    for (std::size_t column = 0; column < rule.neighbours[row].size(); ++column) {
      const Tile* neighbour = map.GetTile(cell + Vec2i(static_cast<int>(column) - 1, 1 - static_cast<int>(row)));
      const bool joins = neighbour ? Joins(neighbour) : joinsEmpty;
      if (rule.neighbours[row][column] == (joins ? '.' : '#')) {
        return false;
      }
    }
  }
  return true;
}

/// The mean of the cell and the neighbours it joins, which turns a staircase of cells into a slope.
Vec2 Tile::SmoothedCentre(const TileMap& map, Vec2i cell) const {
  Vec2i sum{0};
  int count = 0;
  for (int y = -1; y <= 1; ++y) {
    for (int x = -1; x <= 1; ++x) {
      if (Joins(map.GetTile(cell + Vec2i(x, y)))) {
        sum += Vec2i(x, y);
        ++count;
      }
    }
  }
  return Vec2(cell) + Vec2(sum) / static_cast<float>(count);
}

std::vector<Vec2> Tile::FlowPoints(const TileMap& map, Vec2i cell) const {
  constexpr float LongestGap = 0.55f;
  const auto joins = [&](Vec2i step) { return Joins(map.GetTile(cell + step)); };
  const Vec2 centre = SmoothedCentre(map, cell);
  std::vector points{centre};
  // Each link is made by one of its two ends, and a diagonal only where no way leads round the corner.
  for (const Vec2i& step : {Vec2i(1, 0), Vec2i(0, 1), Vec2i(1, 1), Vec2i(-1, 1)}) {
    const bool hasDetour = step.x != 0 && step.y != 0 && (joins({step.x, 0}) || joins({0, step.y}));
    if (!joins(step) || hasDetour) {
      continue;
    }
    const Vec2 next = SmoothedCentre(map, cell + step);
    const int gaps = static_cast<int>(std::ceil(glm::distance(centre, next) / LongestGap));
    for (int gap = 1; gap < gaps; ++gap) {
      points.push_back(glm::mix(centre, next, static_cast<float>(gap) / static_cast<float>(gaps)));
    }
  }
  return points;
}

}  // namespace engine
