#pragma once

#include "sdk/Prelude.h"

namespace app {

class BaseStatPanelConfig;

/// A building, or an item type at one rarity: something with levels, which begin at 1.
class IUpgradable {
 public:
  virtual ~IUpgradable() = default;

  virtual int MaxLevel() const = 0;
  virtual std::string UpgradeCostId() const = 0;
  virtual std::string UpgradePatchListId() const = 0;

  /// What takes the place of the upgrade currency in its cost table.
  virtual std::string UpgradeCurrencyWalletId() const = 0;
  virtual std::vector<const BaseStatPanelConfig*> StatPanelConfigs() const = 0;
};

/// A saved level as far as it can be believed. Every level is a patch, so a damaged record could fill the memory.
inline int CredibleLevel(int savedLevel) {
  constexpr int HighestCredibleLevel = 999;
  return std::clamp(savedLevel, 1, HighestCredibleLevel);
}

}  // namespace app
