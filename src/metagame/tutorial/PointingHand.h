#pragma once

#include <optional>
#include <string>

#include "app/windows/WindowID.h"
#include "engine/scene/Component.h"

namespace metagame {

/// A tutorial's hand that points at a button which a component of a window names as the game runs, after what it
/// shows (an item's tile, by its prefix and the item's GUID; a building's card, by the building's id), rather than at
/// one whose id content writes. Only the windows whose templates hold such components have one to point at, so its
/// step must begin on one of them.
struct IPointsAtShownButton {
  virtual ~IPointsAtShownButton() = default;
  /// Whether a component, as a template writes it, names such a button.
  virtual bool IsNamedBy(const engine::Component& component) const = 0;
  /// What it points at, for a message: `an item's tile "ItemTile"`.
  virtual std::string Target() const = 0;
  /// The start of the ids that it points at, for one whose content may write it; else null.
  virtual const std::string* Prefix() const { return nullptr; }
  /// The window that a tap on it always opens, where the code opens one; else none.
  virtual std::optional<app::WindowID> Opens() const { return std::nullopt; }
};

/// A tutorial's hand that taps one of the items of the best fuse (`ItemService::GetHighestViableFuse`) into the forge:
/// the one at its index, counting round.
struct IPicksForFuse {
  virtual ~IPicksForFuse() = default;
  virtual const int& FuseIndex() const = 0;
};

}  // namespace metagame
