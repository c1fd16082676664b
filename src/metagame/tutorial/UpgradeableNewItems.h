#pragma once

#include "app/items/DiscoveredItemService.h"
#include "app/upgrades/UpgradeService.h"

namespace metagame {

/// The items that the player has not looked at yet and can afford to upgrade.
inline std::vector<std::string> UpgradeableNewItemGuids() {
  const std::vector<std::string> upgradeable = AppServiceField<UpgradeService>()->GetUpgradeableItemGuids();
  std::vector<std::string> guids = AppServiceField<DiscoveredItemService>()->GetAllNewItemGuids();
  std::erase_if(guids, [&](const std::string& guid) { return std::ranges::count(upgradeable, guid) == 0; });
  return guids;
}

}  // namespace metagame
