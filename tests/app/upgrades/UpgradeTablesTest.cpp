/*
 * Checks what upgrade tables answer for levels beyond their last row: the last row's costs repeat,
 * and its patch is stacked again for each further level.
 */
#include <gtest/gtest.h>

#include "app/upgrades/UpgradeConfigs.h"
#include "support/Services.h"
#include "support/Testing.h"

namespace app {
namespace {

TEST(UpgradeTables, CostsRepeatTheLastRowNameTheOwnCurrencyAndMergeOverARange) {
  test::StartServices({.app = {"config/services/app/wallet"}});
  const auto& table = test::MakeAsset<UpgradeCostConfig>(R"({"type": "UpgradeCostConfig", "upgradeCostsLevels": [
      {"costs": [{"currency": "config/currencies/coins", "amount": 100}]},
      {"costs": [{"currency": "config/currencies/upgrade-placeholder", "amount": 5},
                 {"currency": "config/currencies/coins", "amount": 200}]}]})");
  const auto& house = Assets::Load<MetaGameBuildingUpgradeable>("config/upgrades/buildings/town-house");
  const std::string cards = "UpgradeCurrency Town House";

  // Level 7 lies past the two rows, so the last one answers, with the placeholder replaced by the
  // house's own currency.
  EXPECT_EQ(table.GetSpecificUpgradeCostsForLevel(house, 7), (CurrencyAmounts{{cards, 5}, {"Coins", 200}}));
  // From 1 to 4 there are three upgrades to pay: 100 + 200 + 200 coins and 5 + 5 cards. An empty
  // range costs nothing.
  EXPECT_EQ(table.GetSpecificUpgradeCostsForLevelRange(house, 1, 4), (CurrencyAmounts{{"Coins", 500}, {cards, 10}}));
  EXPECT_TRUE(table.GetSpecificUpgradeCostsForLevelRange(house, 1, 1).empty());
}

TEST(UpgradeTables, LevelsPastTheEndStackCopiesOfTheLastPatch) {
  const auto& table = test::MakeAsset<UpgradePatchListConfig>(R"({"type": "UpgradePatchListConfig",
      "receiverCategoryIds": ["Tower"],
      "upgradePatchLevels": [{"patches": {"patches": [{"type": "AttackConfigPatch", "damageToAdd": 1}]}}]})");

  const auto patches = table.TryGetPatches(3, "Tower");
  ASSERT_EQ(patches.size(), 3u);
  // The entries have equal content but must compare unequal, so listing one patch three times
  // would fail.
  EXPECT_NE(patches[0], patches[1]);
  EXPECT_NE(patches[1], patches[2]);
  EXPECT_TRUE(table.TryGetPatches(3, "Hero").empty());
}

}  // namespace
}  // namespace app
