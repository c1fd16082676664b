#pragma once

#include <string>

namespace metagame {

/// A tutorial's hand that points at an item's tile: a button that the tile names as the game runs, its prefix and the
/// item's GUID, rather than one whose id content writes. Only the windows whose templates hold tiles of that prefix
/// have one to point at, so its step must begin on one of them.
struct IPointsAtItemTile {
  virtual ~IPointsAtItemTile() = default;
  virtual const std::string& TilePrefix() const = 0;
};

}  // namespace metagame
