/*
 * Checks the cost and patch tables as they load, then works out what level-ups cost and which
 * patches a level has gathered. The lookups read rows without testing for an empty table, since
 * OnLoaded has refused one. A cost lookup copies a row and puts the upgradable's own currency into
 * it; the range lookup sums such copies.
 */
#include "app/upgrades/UpgradeConfigs.h"

#include "app/upgrades/StatPanelConfigs.h"
#include "app/wallet/WalletExtensions.h"
#include "engine/assets/Documents.h"
#include "sdk/extensions/Collections.h"

namespace app {

REGISTER_TYPE(MetaGameBuildingUpgradeable, UpgradeCostConfig, UpgradePatchListConfig);

// Missing currencies are refused first, because the later steps call Path() and WalletID() on them
// for their messages.
void UpgradeCostConfig::OnLoaded() {
  if (upgradeCostsLevels.empty()) throw ContentError("a cost table needs at least one level");
  for (const UpgradeCostLevel& level : upgradeCostsLevels) {
    for (const CurrencyAmountData& cost : level.costs) {
      if (!cost.Currency()) throw ContentError("every cost needs a currency");
    }
  }
  // A level costs each currency once: one named twice is a copied row's slip, told at the second, with what the levels
  // beside it cost at that place.
  for (std::size_t row = 0; row < upgradeCostsLevels.size(); ++row) {
    const CurrencyAmounts& costs = upgradeCostsLevels[row].costs;
    for (std::size_t index = 1; index < costs.size(); ++index) {
      // Finds the first entry with this currency; if that is the entry itself, no earlier one
      // shares it. For currencies A, B, A, index 2 finds 0 and is refused.
      const auto first = std::ranges::find(costs, costs[index].Currency(), &CurrencyAmountData::Currency);
      if (first == costs.begin() + static_cast<std::ptrdiff_t>(index)) continue;
      std::string beside;
      // In the first row, row - 1 wraps round to the largest std::size_t, which the bounds test
      // below skips.
      for (const std::size_t other : {row - 1, row + 1}) {
        if (other >= upgradeCostsLevels.size() || upgradeCostsLevels[other].costs.size() <= index) continue;
        const BaseCurrency* there = upgradeCostsLevels[other].costs[index].Currency();
        if (there && there != costs[index].Currency() && beside.empty()) {
          beside = fmt::format("; the level {} costs {} at that place", other < row ? "before it" : "after it",
                               there->Path());
        }
      }
      Assets::RefuseValue(&costs[index].CurrencyField(),
                          fmt::format("upgradeCostsLevels.{}.costs.{}.currency", row, index),
                          fmt::format("{} is this level's cost twice, also at costs.{}.currency{}; a level names each "
                                      "currency once",
                                      costs[index].Currency()->Path(), first - costs.begin(), beside));
    }
  }
  // A level-up costs no less of a currency than the one before it: a row that falls is a slip of a digit.
  for (std::size_t row = 1; row < upgradeCostsLevels.size(); ++row) {
    for (const CurrencyAmountData& cost : upgradeCostsLevels[row].costs) {
      const auto before =
          std::ranges::find(upgradeCostsLevels[row - 1].costs, cost.Currency(), &CurrencyAmountData::Currency);
      // A currency that the level before does not cost has nothing to be compared with. Equal
      // amounts pass: 100, 100 loads, while 100, 90 is refused at the 90.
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
  // With ten rows, level 1 reads row 0, and levels 10 and 25 both read row 9. A level below 1
  // reads row 0.
  const int row = std::clamp(level, 1, static_cast<int>(upgradeCostsLevels.size())) - 1;
  const auto* ownCurrency = WalletExtensions::TryGetCurrency<UpgradeCurrency>(upgradable.UpgradeCurrencyWalletId());

  // A copy, so that setting the currency below leaves the table as it was loaded for other
  // upgradables.
  CurrencyAmounts costs = upgradeCostsLevels[row].costs;
  for (CurrencyAmountData& cost : costs) {
    if (ownCurrency && dynamic_cast<const UpgradeCurrency*>(cost.Currency())) cost.SetCurrency(ownCurrency);
  }
  return costs;
}

CurrencyAmounts UpgradeCostConfig::GetSpecificUpgradeCostsForLevelRange(const IUpgradable& upgradable, int startLevel,
                                                                        int endLevel) const {
  CurrencyAmounts totals;
  // The end is left out: from 3 to 5 adds the costs of levels 3 and 4. A start at or past the end
  // gives an empty list.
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

// TryGetPatches calls back() on this list, which is undefined when it is empty.
void UpgradePatchListConfig::OnLoaded() {
  if (upgradePatchLevels.empty()) throw ContentError("a patch table needs at least one level");
}

std::vector<UnitAspectModification> UpgradePatchListConfig::TryGetPatches(int level,
                                                                          std::string_view categoryId) const {
  if (!Contains(receiverCategoryIds, categoryId)) return {};

  std::vector<UnitAspectModification> patches;
  // Level 3 takes rows 0 to 2. With two rows, level 4 takes row 0, then row 1 three times. Level 0
  // takes none.
  for (int index = 0; index < level; ++index) {
    const UpgradePatchLevel* row = TryGet(upgradePatchLevels, index);
    auto patch = row ? row->patches.TryCreateAspectModification(objectName)
                     : upgradePatchLevels.back().patches.TryCreateAspectModificationCopy(objectName);
    // A row that yields no modification is passed over, so the result can be shorter than the
    // level.
    if (patch) patches.push_back(std::move(*patch));
  }
  return patches;
}

}  // namespace app
