#pragma once

#include "app/ids/Names.h"
#include "app/units/Aspects.h"
#include "app/upgrades/IUpgradable.h"
#include "app/wallet/Currencies.h"

namespace app {

/// A building's card and the tables of its upgrades, under the unit id of its first level.
class MetaGameBuildingUpgradeable final : public Asset, public IUpgradable {
 public:
  const Sprite* Sticker() const { return sticker; }
  const Sprite* Image() const { return image; }
  const LocalizedString& Title() const { return title; }
  const LocalizedString& Description() const { return description; }
  const std::string& UnitId() const { return unitId; }

  int MaxLevel() const override { return maxLevel; }
  std::string UpgradeCostId() const override { return upgradeCostId; }
  std::string UpgradePatchListId() const override { return upgradePatchListId; }
  std::string UpgradeCurrencyWalletId() const override { return upgradeCurrencyWalletId; }
  std::vector<const BaseStatPanelConfig*> StatPanelConfigs() const override { return statPanelConfigs; }

 private:
  std::vector<const BaseStatPanelConfig*> statPanelConfigs;
  const Sprite* sticker = nullptr;
  const Sprite* image = nullptr;
  LocalizedString title;
  LocalizedString description;
  BuildingName unitId;
  std::string upgradeCostId;
  std::string upgradePatchListId;
  CurrencyName upgradeCurrencyWalletId;
  int maxLevel = 25;

  // Its check blames the ids where content wrote them.
  friend class UpgradeService;

  FIELDS(Distinct(statPanelConfigs), sticker, image, Required(title), description, unitId, upgradeCostId,
         upgradePatchListId, upgradeCurrencyWalletId, maxLevel)
};

/// What one level-up costs.
struct UpgradeCostLevel {
  CurrencyAmounts costs;

  FIELDS(costs)
};

/// What it costs to leave each level. Every level past the table's end costs what the last one does.
class UpgradeCostConfig final : public Asset {
 public:
  const std::string& ID() const { return name; }
  const std::vector<UpgradeCostLevel>& UpgradeCostsLevels() const { return upgradeCostsLevels; }

  /// With the upgradable's own currency in place of any upgrade currency.
  CurrencyAmounts GetSpecificUpgradeCostsForLevel(const IUpgradable& upgradable, int level) const;

  /// From `startLevel` up to `endLevel`, with one entry for each currency.
  CurrencyAmounts GetSpecificUpgradeCostsForLevelRange(const IUpgradable& upgradable, int startLevel,
                                                       int endLevel) const;

 private:
  void OnLoaded() override;

  std::vector<UpgradeCostLevel> upgradeCostsLevels;
  std::string name;

  FIELDS(Required(upgradeCostsLevels), name)
};

/// What one level-up patches.
struct UpgradePatchLevel {
  AspectContainer patches;

  FIELDS(patches)
};

/// What each level adds to those before it. Every level past the table's end repeats the last one.
class UpgradePatchListConfig final : public Asset {
 public:
  const std::string& ID() const { return objectName; }

  /// Those of the levels from 1 to `level`; none for a category that is no receiver.
  std::vector<UnitAspectModification> TryGetPatches(int level, std::string_view categoryId) const;

 private:
  void OnLoaded() override;

  std::string objectName;
  std::vector<UpgradePatchLevel> upgradePatchLevels;
  std::vector<PlayerCategoryName> receiverCategoryIds;

  FIELDS(objectName, Required(upgradePatchLevels), Distinct(receiverCategoryIds))
};

}  // namespace app
