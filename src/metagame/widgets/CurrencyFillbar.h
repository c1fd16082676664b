#pragma once

#include "app/services/ServiceField.h"
#include "app/ui/FillbarController.h"

namespace app {
class IUpgradable;
class UpgradeService;
class WalletService;
struct CurrencyChangedEvent;
struct MetaGameUpgradeSuccessEvent;
}  // namespace app

namespace metagame {

/// Sets the player's stock of a thing's own upgrade currency against what its next level takes, and follows both.
class CurrencyFillbar : public FillbarController {
 public:
  /// An id that cannot be upgraded leaves the numbers as they are.
  void Init(const std::string& spenderId);

 protected:
  virtual int GetLevel(const std::string& spenderId) const = 0;
  virtual const IUpgradable* TryGetUpgradeable(const std::string& spenderId) const = 0;

  AppServiceField<UpgradeService> _upgradeService;

 private:
  void OnEnable() override;
  void OnDisable() override;

  int GetMaxFillForLevel(int level) const;
  void ShowCurrency();
  void OnCurrencyChanged(const CurrencyChangedEvent& event);
  void OnUpgradeSuccess(const MetaGameUpgradeSuccessEvent& event);

  /// Optional: shows the currency's background.
  Ref<ImageController> imageControllerBackground;

  std::string _entityId;
  std::string _walletId;
  const IUpgradable* _upgradable = nullptr;
  AppServiceField<WalletService> _walletService;

  FIELDS_WITH(FillbarController, imageControllerBackground)
};

/// For an item, by its GUID.
class ItemCurrencyFillbar final : public CurrencyFillbar {
  int GetLevel(const std::string& guid) const override;
  const IUpgradable* TryGetUpgradeable(const std::string& guid) const override;
};

/// For a building, by its unit id.
class UnitCurrencyFillbar final : public CurrencyFillbar {
  int GetLevel(const std::string& unitId) const override;
  const IUpgradable* TryGetUpgradeable(const std::string& unitId) const override;
};

}  // namespace metagame
