#pragma once

#include "metagame/buy_buttons/BuyButtons.h"

namespace app {
class IUpgradable;
class UpgradeService;
struct MetaGameUpgradeSuccessEvent;
}  // namespace app

namespace metagame {

/// Buys the next level of an item or a building and shows its price in coins. At the highest level it is inactive.
class BuyUpgradeButtonController : public BuyButtonController {
 public:
  /// An id that cannot be upgraded leaves the button as it is.
  void Init(const std::string& id);

 protected:
  virtual int GetLevel(const std::string& id) const = 0;
  virtual const IUpgradable* TryGetUpgradeAble(const std::string& id) const = 0;

  AppServiceField<UpgradeService> _upgradeService;

 private:
  void OnEnable() override;
  void OnDisable() override;

  bool TryShowAsMaxLevel();
  void OnClick();
  void OnMetagameUpgradeSuccess(const MetaGameUpgradeSuccessEvent& event);

  std::string _entityId;
  const IUpgradable* _upgradable = nullptr;
};

/// For a building, by its unit id.
class BuyUnitUpgradeButtonController final : public BuyUpgradeButtonController {
  int GetLevel(const std::string& unitId) const override;
  const IUpgradable* TryGetUpgradeAble(const std::string& unitId) const override;
};

/// For an item, by its GUID.
class BuyItemUpgradeButtonController final : public BuyUpgradeButtonController {
  int GetLevel(const std::string& guid) const override;
  const IUpgradable* TryGetUpgradeAble(const std::string& guid) const override;
};

}  // namespace metagame
