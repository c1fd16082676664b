#pragma once

#include "sdk/events/EventBus.h"

namespace app {

class IUpgradable;

enum class UpgradeableType { None, Building, Item, ResetItem };

/// Asks to pay for one level-up.
struct MetaGameUpgradeRequestEvent {
  std::string ID;  ///< An item's GUID or a building's unit id.
  const IUpgradable* Upgradable = nullptr;
};

/// A level has been changed and saved.
struct MetaGameUpgradeSuccessEvent {
  UpgradeableType upgradableType = UpgradeableType::None;
  int newLevel = 0;
  std::string id;
};

}  // namespace app
