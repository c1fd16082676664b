/*
 * Fills a sparse map of cells from the authored rows and turns it into stamps to draw. Every later
 * edit raises `_version`; the layout and the painted picture each remember the version they were
 * made from and are renewed when it differs. Enqueue and Draw lay out first, and DrawPiece relies
 * on the stamps that Enqueue numbered.
 */
#include "engine/render/TileMap.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "engine/core/Names.h"
#include "engine/render/Sprite.h"

namespace engine {

REGISTER_TYPE(TileMap);

void TileMap::OnAssembled() {
  for (const auto& [key, tile] : legend) {
    if (const std::string fault = LegendKeyFault(key); !fault.empty()) {
      throw ContentError(fmt::format("legend.{}: {}", key, fault));
    }
  }
  // Starts one above the top row, since the loop steps down before use: three rows from origin 0
  // get y 2, 1 and 0.
  int y = origin.y + static_cast<int>(rows.size());
  for (std::size_t rowIndex = 0; rowIndex < rows.size(); ++rowIndex) {
    Vec2i cell{origin.x, --y};
    // A row is measured in characters, as an editor shows it: 'é' is one cell, though two bytes.
    const std::vector<std::string> characters = CharactersOf(rows[rowIndex]);
    for (std::size_t column = 0; column < characters.size(); ++column) {
      const std::string& character = characters[column];
      const auto entry = legend.find(character);
      if (entry == legend.end() && character != " ") {
        // Rows count from 0, as the field's path does, and columns from 1, as an editor does.
        throw ContentError(fmt::format("rows.{}, column {}: {}", rowIndex, column + 1, LegendLacks(character, legend)));
      }
      // A legend entry without a tile leaves the cell empty. `_tiles` never holds a null, which
      // LayOut relies on.
      if (entry != legend.end() && entry->second) {
        _tiles.emplace(cell, entry->second);
      }
      ++cell.x;
    }
  }
}

const Tile* TileMap::GetTile(Vec2i cell) const {
  const auto found = _tiles.find(cell);
  return found == _tiles.end() ? nullptr : found->second;
}

void TileMap::SetTile(Vec2i cell, const Tile* tile) {
  if (tile) {
    _tiles[cell] = tile;
  } else {
    _tiles.erase(cell);
  }
  ++_version;
}

void TileMap::ClearAllTiles() {
  _tiles.clear();
  ++_version;
}

bool TileMap::IsSolid(Vec2i cell) const {
  const Tile* tile = GetTile(cell);
  return tile && tile->IsSolid();
}

TileMap::Bounds TileMap::CellBounds() const {
  if (_tiles.empty()) {
    return {};
  }
  // Starts from a real cell and not from zero, which would stretch the box of a distant map to the
  // origin.
  Bounds bounds{_tiles.begin()->first, _tiles.begin()->first};
  for (const auto& [cell, tile] : _tiles) {
    bounds = {glm::min(bounds.min, cell), glm::max(bounds.max, cell)};
  }
  return bounds;
}

Vec2i TileMap::WorldToCell(Vec2 position) const {
  const Vec2 local = GetTransform().InverseTransformPoint(position);
  return {RoundToInt(local.x), RoundToInt(local.y)};
}

Vec2 TileMap::CellToWorld(Vec2i cell) const { return GetTransform().TransformPoint(Vec2(cell)); }

void TileMap::LayOut() {
  if (_laidOutVersion == _version) {
    return;
  }
  _laidOutVersion = _version;
  std::vector<Stamp> stamps;
  for (const auto& [cell, tile] : _tiles) {
    tile->AddStamps(*this, cell, stamps);
  }
  // The cells come top row first, and a stable sort keeps that within one order, so lower rows
  // paint over upper ones.
  std::ranges::stable_sort(stamps, {}, &Stamp::order);
  _flatStamps.clear();
  _standingStamps.clear();
  for (const Stamp& stamp : stamps) {
    (stamp.standing ? _standingStamps : _flatStamps).push_back(stamp);
  }
  // A flipped stamp's rectangle runs from right to left.
  _flatBounds = {Vec2(Infinity), Vec2(-Infinity)};
  for (const Stamp& stamp : _flatStamps) {
    _flatBounds = {glm::min(_flatBounds.min, glm::min(stamp.rect.min, stamp.rect.max)),
                   glm::max(_flatBounds.max, glm::max(stamp.rect.min, stamp.rect.max))};
  }
}

void TileMap::Draw(DrawList& list) {
  LayOut();
  if (!DrawFlatPicture(list)) {
    DrawFlatStamps(list);
  }
}

void TileMap::DrawFlatStamps(DrawList& list) const {
  for (const Stamp& stamp : _flatStamps) {
    list.AddSprite(*stamp.sprite, stamp.rect, {.color = stamp.color});
  }
}

bool TileMap::DrawFlatPicture(DrawList& list) {
  const std::optional<float> density = Picture::UprightDensity(list.LocalToScreen());
  if (!flatPicture || !density) {
    return false;
  }
  // Nothing to draw counts as done. It also keeps the infinite bounds of an empty layout away from
  // PaintFlatPicture.
  if (_flatStamps.empty()) {
    return true;
  }
  // The density may drift by a hundred-thousandth before a repaint: at 64 pixels a unit, by
  // 0.00064. The null test comes first because the last one uses the picture.
  const bool isStale = !_picture || _pictureVersion != _version ||
                       std::abs(_pictureDensity - *density) > *density * 1e-5f || !_picture->IsCurrent();
  if (isStale && !PaintFlatPicture(*density)) {
    return false;
  }
  list.AddRegion(_picture->Region(), Picture::OnWholePixels(list.LocalToScreen(), _pictureRect), {});
  return true;
}

bool TileMap::PaintFlatPicture(float density) {
  // A pixel more on each side, so that the picture's edge is transparent and filtering there shows no seam.
  const Vec2 first = glm::floor(_flatBounds.min * density) - 1.f;
  // Bounds from -0.5 to 9.5 at density 64 run from pixel -33 to 609, a picture 642 wide.
  const Vec2 last = glm::ceil(_flatBounds.max * density) + 1.f;
  const Vec2i size(last - first);
  if (std::max(size.x, size.y) > LargestPicture) {
    // Without a picture the next frame counts as stale and tries again, so the picture returns
    // once the map fits.
    _picture.reset();
    return false;
  }
  if (!_picture) {
    _picture = std::make_unique<Picture>();
  }
  DrawList& list = _picture->Begin(size);
  // Scales local units to pixels and moves `first` to pixel 0: in the example above, -0.5 lands on
  // pixel 1, inside the clear border.
  list.SetView({{density, 0}, {0, density}, -first});
  DrawFlatStamps(list);
  // Taken from the whole-pixel corners, not from `_flatBounds`, so that the rectangle covers the
  // border too.
  _pictureRect = {first / density, last / density};
  _pictureVersion = _version;
  _pictureDensity = density;
  return true;
}

// Piece 0 is all that lies flat; each standing stamp is a piece of its own.
void TileMap::Enqueue(RenderQueue& queue) {
  LayOut();
  Renderer::Enqueue(queue);
  const Affine localToWorld = GetTransform().LocalToWorld();
  int piece = 0;
  for (const Stamp& stamp : _standingStamps) {
    // Sorted by the world height of the point where the sprite's pivot stands, not by its
    // rectangle's edge.
    queue.Add({SortingLayer::Default, 0, localToWorld.Point({0, stamp.y}).y, this, ++piece});
  }
}

void TileMap::DrawPiece(DrawList& list, int piece) {
  if (piece == 0) {
    Draw(list);
    return;
  }
  // Pieces count from 1 here, so a number holds only until the stamps are laid out again.
  const Stamp& stamp = _standingStamps[static_cast<std::size_t>(piece - 1)];
  list.AddSprite(*stamp.sprite, stamp.rect, {.color = stamp.color});
}

}  // namespace engine
