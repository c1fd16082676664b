/*
 * Patches unit configs and checks the resulting stats, both while patches are applied and after
 * they are removed. Small helpers turn JSON fragments into modifications by way of an aspect
 * container, and the tests apply them to a simulated copy of one authored monster, so expected
 * numbers follow from its figures: damage 10, health 95, speed 2, range 4, cooldown 1 and dodge
 * chance 0.8. The remaining tests cover source ids, numbered config copies, unlocking and which
 * patch data counts as present.
 */
#include <gtest/gtest.h>

#include "app/units/TransferData.h"
#include "app/units/UnitConfig.h"
#include "app/units/UnitConfigService.h"
#include "support/Testing.h"

namespace app {
namespace {

const UnitConfig& Authored() {
  return test::MakeAsset<UnitConfig>(R"({
    "type": "WalkingMonsterConfig", "assetName": "Grub", "health": {"maxHealth": 95}, "movement": {"speed": 2},
    "attack": {"damage": 10, "range": 4, "cooldown": 1}, "defence": {"dodgeChance": 0.8}})");
}

AspectContainer Container(const std::string& patches) {
  return FromJson<AspectContainer>(Json::Parse(R"({"patches": [)" + patches + "]}"));
}

UnitAspectModification Modification(const std::string& kind, const std::string& fields) {
  // The kind is completed to a type name, "Attack" giving "AttackConfigPatch". The fields must not
  // be empty, as a comma is written before them.
  return *Container(fmt::format(R"({{"type": "{}ConfigPatch", {}}})", kind, fields))
              .TryCreateAspectModification("Test");
}

UnitAspectModification Resistance(const std::string& category, float percent) {
  return Modification(
      "Defence", fmt::format(R"("resistanceSettingsToAdd": [{{"resistanceCategory": "{}", "resistancePercent": {}}}])",
                             category, percent));
}

TEST(UnitConfig, PatchesRoundUpClampAndCompound) {
  const UnitAspectModification faster = Modification("Movement", R"("movementSpeedPercentToAdd": 0.5)");
  const auto config = Authored().SimulatePatch(std::vector{
      Modification("Attack", R"("damagePercentageToAdd": 0.25, "cooldownPercentageToReduce": 0.6)"),
      Modification("Attack", R"("rangePercentageToAdd": 0.1, "cooldownPercentageToReduce": 0.6)"),
      Modification("Health", R"("baseHealthPercentageToIncrease": 0.07)"),
      Modification("Defence", R"("dodgeChanceToIncrease": 0.5)"),
      faster,
      Modification("Movement", R"("movementSpeedPercentToAdd": 0.5)"),
  });
  // 10 plus 25 percent is 12.5, shown as 13. The cooldown loses 0.6 of its base of 1 twice and is
  // not clamped, giving -0.2. Health is 95 times 1.07, or 101.65, shown as 102. The dodge chance
  // of 1.3 is held at 1.
  EXPECT_EQ(config->CurrentDamage(), 13);
  EXPECT_NEAR(config->CurrentCooldown(), -0.2f, 1e-6f);
  EXPECT_FLOAT_EQ(config->CurrentRange(), 4.4f);
  EXPECT_EQ(config->MaxHealth(), 102);
  EXPECT_EQ(config->DodgeChance(), 1.f);
  // Speed compounds: the first patch adds half of 2, which makes 3, and the second adds half of 3,
  // which makes 4.5.
  EXPECT_EQ(config->CurrentSpeed(), 4.5f);

  config->Unpatch(faster);
  // Removing the first patch takes back the 1 that it added, giving 3.5. The second patch's 1.5 is
  // not worked out again from the lower speed.
  EXPECT_EQ(config->CurrentSpeed(), 3.5f);

  const UnitAspectModification curse = Modification("Attack", R"("damagePercentageToAdd": -1.5)");
  config->Patch(curse);
  // The sum falls below zero but is read as 0. The return to 13 afterwards shows that the limit
  // applies to the value read, not to the stored sum.
  EXPECT_EQ(config->CurrentDamage(), 0);
  config->Unpatch(curse);
  EXPECT_EQ(config->CurrentDamage(), 13);
}

TEST(UnitConfig, RemovingAllPatchesInAnyOrderRestoresTheAuthoredValues) {
  const auto config = Authored().SimulatePatch();
  std::vector<UnitAspectModification> applied;
  for (int i = 0; i < 30; ++i) {
    const float amount = Random::Range(-0.4f, 0.9f);
    applied.push_back(
        Modification("Attack", fmt::format(R"("damagePercentageToAdd": {0}, "baseDamagePercentToAdd": {0})", amount)));
    applied.push_back(Modification("Health", fmt::format(R"("baseHealthPercentageToIncrease": {})", amount)));
  }
  for (const UnitAspectModification& modification : applied) config->Patch(modification);
  while (!applied.empty()) {
    // Swapping a random entry to the end lets it be removed with pop_back and makes the order of
    // removal differ from the order of application.
    std::swap(applied[Random::Range(0, static_cast<int>(applied.size()))], applied.back());
    config->Unpatch(applied.back());
    applied.pop_back();
  }
  // Sixty floating-point changes and their removal must not leave a remainder large enough to
  // alter the whole number.
  EXPECT_EQ(config->CurrentDamage(), 10);
  EXPECT_EQ(config->MaxHealth(), 95);
}

TEST(UnitConfig, TheOldestMatchingResistanceCountsAndIsTakenBackByWhatWasAdded) {
  const auto first = Resistance("Boss", 0.3f);
  const auto second = Resistance("Boss", 0.9f);
  const auto config = Authored().SimulatePatch(std::vector{first, Resistance("Melee", 0.2f), second});
  const std::array attacker{ResistanceCategory::Melee, ResistanceCategory::Boss};
  // The fallback of -1 stands apart from any real percentage, so a missing match cannot pass for a
  // resistance of 0.
  const auto resistance = [&] { return config->DefenceConfig().IsResistantTo(attacker).value_or(-1.f); };

  // The attacker lists Melee first, but the Boss resistance was added first and decides. 0.3 and
  // 0.9 add up to 1.2, held at 1, so the second patch really added 0.7.
  EXPECT_FLOAT_EQ(resistance(), 1.f);
  config->Unpatch(first);
  // Taking back 0.3 from 1 leaves 0.7, the part the second patch added. Removing that patch takes
  // back 0.7 rather than 0.9, so the Boss entry is used up and Melee's 0.2 counts.
  EXPECT_FLOAT_EQ(resistance(), 0.7f);
  config->Unpatch(second);
  EXPECT_FLOAT_EQ(resistance(), 0.2f);
}

TEST(AspectContainer, ItsOwnPatchesApplyOnceAndCopiesStack) {
  const AspectContainer container = Container(R"({"type": "AttackConfigPatch", "damageToAdd": 1})");
  const auto own = *container.TryCreateAspectModification("Rune");
  const auto copy = *container.TryCreateAspectModificationCopy("S");
  // Asking the container again gives an equal modification, while a copy gets its own source id
  // and counts as a different one.
  EXPECT_EQ(own, container.TryCreateAspectModification("Rune"));
  EXPECT_NE(own, copy);
  EXPECT_EQ(copy.Patches()[0]->SourceId(), "S_clone_0");
  EXPECT_EQ(own.Patches()[0]->SourceId(), "Rune");
  EXPECT_FALSE(AspectContainer().TryCreateAspectModification("Empty"));

  const auto config = Authored().SimulatePatch(std::vector{own, own, copy});
  // The container's own modification counts once although it is passed twice, and the copy adds
  // its own point: 10 + 1 + 1 is 12. Likewise the second removal below has no effect, leaving 11.
  EXPECT_EQ(config->CurrentDamage(), 12);
  config->Unpatch(own);
  config->Unpatch(own);
  EXPECT_EQ(config->CurrentDamage(), 11);
}

TEST(ConfigInstance, MakesNumberedCopiesThatStartUnpatched) {
  const UnitConfig& authored = Authored();
  ConfigInstance<UnitConfig> holder(&authored);
  holder.Instance()->Patch(Modification("Attack", R"("damageToAdd": 5)"));
  // Setting the same base again must keep the patched copy, so damage stays at 10 + 5.
  holder.OverrideBaseConfig(&authored);
  EXPECT_EQ(holder.Instance()->CurrentDamage(), 15);

  // Drops the copy, so the next access makes a second one, unpatched and numbered 2.
  holder.ClearCache();
  EXPECT_EQ(holder.Instance()->CurrentDamage(), 10);
  EXPECT_EQ(holder.Instance()->Name(), "Grub 2");
  EXPECT_EQ(ConfigInstance<UnitConfig>().Instance(), nullptr);
}

TEST(UnitConfigService, UnlocksAUnitOnceAtLevelOne) {
  auto& service =
      test::MakeAsset<UnitConfigService>(R"({"type": "UnitConfigService", "allUnitConfigs": ["config/units/*"]})");
  EXPECT_FALSE(service.TryLoadUnitData("Mill"));
  EXPECT_TRUE(service.UnlockUnit("Mill"));
  // The second unlock is refused and must leave the level at 1.
  EXPECT_FALSE(service.UnlockUnit("Mill"));
  EXPECT_EQ(service.TryLoadUnitData("Mill")->level, 1);
}

TEST(UnitConfigPatchData, OnlyRaisedTableStatsCountAsPresent) {
  UnitConfigPatchData data;
  data.AttackConfigBasePatch.baseDamagePercentToAdd = 1.f;
  data.AttackConfigBasePatch.damageToAdd = -1;
  data.AttackConfigAdditivePatch.critChancePercentToAdd = 0.1f;
  // In the base patch neither a percentage of 1 nor a negative damage makes it present, while 0.1
  // of critical chance is enough for the additive one.
  EXPECT_FALSE(data.HasAttackConfigBasePatch());
  EXPECT_TRUE(data.HasAttackConfigAdditivePatch());
}

}  // namespace
}  // namespace app
