/*
 * Simulates a damage patch on a small unit and checks that the panels loaded from
 * config/stat-panels read the patched values, each from its own source.
 */
#include <gtest/gtest.h>

#include "app/units/UnitConfig.h"
#include "app/upgrades/StatPanelConfigs.h"
#include "support/Testing.h"

namespace app {
namespace {

TEST(StatPanelConfigsTest, EachStatReadsItsOwnNumber) {
  const auto& base = test::MakeAsset<UnitConfig>(R"({"type": "HingedCombatUnitConfig", "unitId": "Test",
      "health": {"maxHealth": 100}, "attack": {"damage": 16, "cooldown": 2.5}})");
  const auto bonus = FromJson<AspectContainer>(
      Json::Parse(R"({"patches": [{"type": "AttackConfigPatch", "damagePercentageToAdd": 0.125}]})"));
  const auto unit = base.SimulatePatch(std::vector{*bonus.TryCreateAspectModification("test")});

  // The patch adds 16 * 0.125 = 2 damage, so the total is 18. The share, 12.5 percent, is expected
  // as 13. Health is not patched, so its bonus is 0.
  const std::map<std::string, int> expected = {{"damage", 18},      {"bonus-damage", 2},    {"health", 100},
                                               {"bonus-health", 0}, {"damage-percent", 13}, {"attack-speed", 2}};
  for (const auto& [stat, value] : expected) {
    EXPECT_EQ(Assets::Load<BaseStatPanelConfig>("config/stat-panels/" + stat).GetStatValue(*unit), value) << stat;
  }
}

}  // namespace
}  // namespace app
