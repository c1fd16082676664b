#include "app/upgrades/UpgradeConfigs.h"

#include "app/upgrades/StatPanelConfigs.h"
#include "app/wallet/WalletExtensions.h"
#include "engine/assets/Documents.h"
#include "sdk/extensions/Collections.h"

namespace app {

REGISTER_TYPE(MetaGameBuildingUpgradeable, UpgradeCostConfig, UpgradePatchListConfig);

void UpgradeCostConfig::OnLoaded() {
  if (upgradeCostsLevels.empty()) throw ContentError("a cost table needs at least one level");
  for (const UpgradeCostLevel& level : upgradeCostsLevels) {
    for (const CurrencyAmountData& cost : level.costs) {
      if (!cost.Currency()) throw ContentError("every cost needs a currency");
    }
  }
  // A level-up costs no less of a currency than the one before it: a row that falls is a slip of a digit.
  for (std::size_t row = 1; row < upgradeCostsLevels.size(); ++row) {
    for (const CurrencyAmountData& cost : upgradeCostsLevels[row].costs) {
      const auto before =
          std::ranges::find(upgradeCostsLevels[row - 1].costs, cost.Currency(), &CurrencyAmountData::Currency);
      if (before == upgradeCostsLevels[row - 1].costs.end() || cost.Amount() >= before->Amount()) continue;
      const JsonPlace* place = PlaceOfValue(&before->AmountField());
      Assets::RefuseValue(
          &cost.AmountField(), fmt::format("upgradeCostsLevels.{}.amount", row),
          fmt::format(
              "{} is below {}, what the level before it costs in {}{}; a level costs no less than the one before",
              cost.Amount(), before->Amount(), cost.Currency()->WalletID(),
              place ? " (" + Documents::Describe(*place) + ")" : ""));
    }
  }
}

CurrencyAmounts UpgradeCostConfig::GetSpecificUpgradeCostsForLevel(const IUpgradable& upgradable, int level) const {
  const int row = std::clamp(level, 1, static_cast<int>(upgradeCostsLevels.size())) - 1;
  const auto* ownCurrency = WalletExtensions::TryGetCurrency<UpgradeCurrency>(upgradable.UpgradeCurrencyWalletId());

  CurrencyAmounts costs = upgradeCostsLevels[row].costs;
  for (CurrencyAmountData& cost : costs) {
    if (ownCurrency && dynamic_cast<const UpgradeCurrency*>(cost.Currency())) cost.SetCurrency(ownCurrency);
  }
  return costs;
}

CurrencyAmounts UpgradeCostConfig::GetSpecificUpgradeCostsForLevelRange(const IUpgradable& upgradable, int startLevel,
                                                                        int endLevel) const {
  CurrencyAmounts totals;
  for (int level = startLevel; level < endLevel; ++level) {
    for (const CurrencyAmountData& cost : GetSpecificUpgradeCostsForLevel(upgradable, level)) {
      const auto total = std::ranges::find(totals, cost.Currency(), &CurrencyAmountData::Currency);
      if (total == totals.end()) {
        totals.push_back(cost);
      } else {
        total->SetAmount(SaturatingAdd(total->Amount(), cost.Amount()));
      }
    }
  }
  return totals;
}

void UpgradePatchListConfig::OnLoaded() {
  if (upgradePatchLevels.empty()) throw ContentError("a patch table needs at least one level");
}

std::vector<UnitAspectModification> UpgradePatchListConfig::TryGetPatches(int level,
                                                                          std::string_view categoryId) const {
  if (!Contains(receiverCategoryIds, categoryId)) return {};

  std::vector<UnitAspectModification> patches;
  for (int index = 0; index < level; ++index) {
    const UpgradePatchLevel* row = TryGet(upgradePatchLevels, index);
    auto patch = row ? row->patches.TryCreateAspectModification(objectName)
                     : upgradePatchLevels.back().patches.TryCreateAspectModificationCopy(objectName);
    if (patch) patches.push_back(std::move(*patch));
  }
  return patches;
}

}  // namespace app
