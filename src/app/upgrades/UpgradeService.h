#pragma once

#include "app/ids/Names.h"
#include "app/services/BaseService.h"
#include "app/services/ServiceField.h"
#include "app/upgrades/Events.h"
#include "app/upgrades/UpgradeConfigs.h"

namespace app {

class ItemService;
class UnitConfigService;
class WalletService;

/// Knows what every level of a building or an item costs and gives, and what the player can afford now. It unlocks
/// the upgrade currencies that the player has a use for.
class UpgradeService final : public BaseService, public IAppService {
 public:
  /// These three warn and give nothing when the cost table is missing.
  const UpgradeCostConfig* TryGetUpgradeCostsConfig(std::string_view upgradeCostId) const;
  std::optional<CurrencyAmounts> TryGetUpgradeCostsAtLevel(const IUpgradable& upgradable, int level) const;
  std::optional<CurrencyAmounts> TryGetUpgradeCostAtLevelRange(const IUpgradable& upgradable, int startLevel,
                                                               int endLevel) const;

  const UpgradePatchListConfig* TryGetUpgradePatchListConfig(std::string_view id) const;
  std::vector<UnitAspectModification> TryGetAllPatchesAtLevel(std::string_view patchListId, int level,
                                                              std::string_view categoryId) const;
  std::vector<UnitAspectModification> TryGetAllPatchesAtLevel(const IUpgradable& upgradable, int level,
                                                              std::string_view categoryId) const;

  bool ReachedMaxLevel(const IUpgradable& upgradable, int level) const { return level >= upgradable.MaxLevel(); }

  /// A building's. An item's upgradable is `ItemService::TryGetRarityItemConfigByGuid`.
  const MetaGameBuildingUpgradeable* TryGetUpgradeable(std::string_view unitId) const;
  const std::vector<BuildingName>& MetaGameTowerUpgradeUnitIds() const { return metaGameTowerUpgradeUnitIds; }

  // What is below its maximum level and affordable.
  std::vector<std::string> GetUpgradeableItemGuids() const;
  std::vector<std::string> GetUpgradeableEquippedItemGuids() const;
  std::vector<std::string> GetUpgradeableList(const std::vector<std::string>& itemGuids) const;
  std::vector<std::string> GetCurrentlyUpgradeableUnlockedBuildingsIds() const;

  /// The unlocked towers, affordable or not.
  std::vector<std::string> GetUpgradeableUnlockedTowersIds() const;

  void UnlockCurrencies();
  std::vector<const UnitCardCurrency*> GetUnlockedBuildingCurrenies() const;
  std::vector<const ItemUpgradeCurrency*> GetUnlockedItemCurrencies() const;

 private:
  void Initialize() override;
  void Dispose() override;
  void Check() const override;
  std::optional<CurrencyAmounts> TryGetNextBuildingCosts(const std::string& unitId) const;
  bool CanAfford(const std::optional<CurrencyAmounts>& costs) const;

  std::vector<const MetaGameBuildingUpgradeable*> metaGameBuildingUpgradeables;
  std::vector<const UpgradeCostConfig*> upgradeCosts;
  std::vector<const UpgradePatchListConfig*> upgradePatchLists;
  /// The towers of the upgrade screen, each once: one named twice would show two cards of it, and those that are
  /// locked count towards the placeholders, for which the screen has its own `extraTowerCount`.
  std::vector<BuildingName> metaGameTowerUpgradeUnitIds;
  AppServiceField<ItemService> _itemService;
  AppServiceField<WalletService> _walletService;
  AppServiceField<UnitConfigService> _unitConfigService;

  FIELDS_WITH(BaseService, Distinct(metaGameBuildingUpgradeables, "unitId", "upgradeCurrencyWalletId"),
              Distinct(upgradeCosts, "name"), Distinct(upgradePatchLists, "objectName"),
              Distinct(metaGameTowerUpgradeUnitIds))
};

}  // namespace app
