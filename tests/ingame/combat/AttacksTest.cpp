/*
 * Fires projectile attacks and melee blows from one dummy at a row of four others and compares the
 * health that the row loses. The fixture starts a level and places the dummies relative to the
 * hero; Bow builds an attack from JSON, Shoot sends one shot along the row, and game time then
 * runs until it has hit. TakeLosses reads the damage and heals the row, so several attacks can
 * share one test. The completion counter shows whether an attack reported its end, even when it
 * hit nobody. Target selection and projectile patterns are checked at the end, the patterns
 * without a level.
 */
#include <gmock/gmock.h>

#include "app/units/MonsterConfigs.h"
#include "ingame/BattleTesting.h"
#include "ingame/combat/TargetSelection.h"
#include "ingame/projectiles/ProjectileAttackBehaviour.h"
#include "ingame/projectiles/ProjectileService.h"
#include "ingame/units/view/BaseUnitView.h"
#include "support/Testing.h"

namespace ingame {
namespace {

using Losses = std::vector<int>;

/// An open field, out of the hero's reach, where a dummy attacks a row of its own kind with hits of 20.
class Attacks : public BattleTest {
 protected:
  // Must equal the maxHealth in the dummy's JSON, since losses are counted down from it.
  static constexpr int FullHealth = 500;

  void SetUp() override {
    constexpr int FieldLevel = 3;
    game.Boot({.content = {"tests/fixtures/battle"}});
    playtest::StartLevel(game, GameModeId::Main, FieldLevel);
    hero = units->TryGetHero();
    _dummy = &test::MakeAsset<BaseMonsterConfig>(R"({
      "extends": "config/units/monsters/melee/goblin", "unitId": "Dummy",
      "baseStateMachine": {"type": "EmptyStateMachine"}, "health": {"maxHealth": 500},
      "attack": {"damage": 20, "range": 2.5}})");
    attacker = &SpawnDummy({12.f, 6.f});
    // The first stands 2 from the attacker, inside its range of 2.5, and the rest follow 1.5
    // apart. A radius of 1.6 around one unit therefore reaches its direct neighbours but not the
    // next ones, which are 3 away.
    for (float x : {14.f, 15.5f, 17.f, 18.5f}) row.push_back(&SpawnDummy({x, 6.f}));
    game.Step();
  }

  // Offsets count from where the hero stands at the time of the call, so the hero and the dummy's
  // config must be set first.
  UnitController& SpawnDummy(Vec2 offset) { return playtest::SpawnMonster(*_dummy, hero->Position() + offset); }

  // The hits are pasted unquoted into a JSON list, so the argument may hold several behaviours
  // separated by commas, each a quoted path or an object. An empty string makes an empty list,
  // which fails to load. The burst is a JSON value too and replaces the pattern that the arrow
  // config brings along.
  static ProjectileAttackBehaviour& Bow(const std::string& hits, const std::string& burst = "") {
    auto& bow = test::MakeAsset<ProjectileAttackBehaviour>(fmt::format(
        R"({{"extends": "config/combat/attacks/arrow", "projectilePattern": "config/combat/patterns/single",{}
             "projectileHitDecorationConfig": {{"projectileHitBehaviourList": [{}]}}}})",
        burst.empty() ? "" : fmt::format(R"( "burstPattern": {},)", burst), hits));
    bow.Initialize();
    return bow;
  }

  // The target stays unset, so a test that needs one must fill it in. The callback counts on this
  // fixture without owning it.
  AttackRequest AlongTheRow() {
    return {.attacker = attacker,
            .onComplete = Callback<>::Unowned([this] { ++completions; }),
            .attackPosition = attacker->UnitView().ShootingPosition() + Vec2(1.f, 0.f),
            .isFriendlyFire = true};
  }

  /// From just in front of the attacker, or its friendly fire would hit itself first.
  void Shoot(UnitCombatBehaviour& bow) {
    // The shot must be in the active list as soon as Execute returns, and the newest is the last
    // one. Of several shots fired at once, just that last one would be moved.
    bow.Execute(AlongTheRow());
    Transform& shot = projectiles->ActiveProjectiles().back()->GetTransform();
    shot.SetPosition(shot.Position() + Vec2(1.f, 0.f));
  }

  /// What each of the row has lost. They are healed for the next attack.
  Losses TakeLosses() {
    // A loss is read before the healing wipes it out. A unit that was already hurt before the
    // attack shows that older loss as well.
    Losses losses;
    for (UnitController* unit : row) {
      losses.push_back(FullHealth - unit->HealthController().CurrentHealth());
      unit->HealthController().SetHealth(FullHealth);
    }
    return losses;
  }

  InGameServiceField<ProjectileService> projectiles;
  UnitController* attacker = nullptr;
  UnitList row;
  int completions = 0;

 private:
  const BaseMonsterConfig* _dummy = nullptr;
};

// The quotes belong to the value, because it is pasted into JSON as a string.
constexpr auto Single = R"("config/combat/hits/single")";

// Decorations on one shot work together. The splash adds 20 to the first two units on top of the
// piercing damage, 20 + 20 and 15 + 20, while the third keeps its 10. With pierce and single
// combined, the shot ends at the first unit.
TEST_F(Attacks, DecorationsDecideWhomAShotHurts) {
  const std::pair<std::string, Losses> cases[] = {
      {Single, {20, 0, 0, 0}},
      {R"("config/combat/hits/pierce")", {20, 15, 10, 0}},
      // Its first bounce goes back to the attacker, and its second passes through the unit it began with.
      {R"({"extends": "config/combat/hits/ricochet", "damageMultiplier": 0.5})", {20, 40, 0, 0}},
      {R"("config/combat/hits/pierce", {"extends": "config/combat/hits/splash", "radius": 1.6})", {40, 35, 10, 0}},
      {R"("config/combat/hits/pierce", "config/combat/hits/single")", {20, 0, 0, 0}},
  };
  for (const auto& [hits, losses] : cases) {
    Shoot(Bow(hits));
    // The shot has to be gone before the losses are read, or it could still hurt the row during
    // the next case.
    game.Wait(0.7f);
    EXPECT_EQ(TakeLosses(), losses) << hits;
    EXPECT_TRUE(projectiles->ActiveProjectiles().empty()) << hits;
  }
}

// Losing 75% of the full damage per hit gives 20, then 5, then -10. The third unit is already 50
// short, so a negative hit would show as a smaller loss; exactly 50 means it was neither hurt nor
// healed. The empty list shows that the shot ended all the same.
TEST_F(Attacks, ASpentPiercingShotHealsNobodyButStillCountsItsHits) {
  row[2]->HealthController().SetHealth(FullHealth - 50);
  Shoot(Bow(R"({"extends": "config/combat/hits/pierce", "percentageToLosePerHit": 0.75})"));
  game.Wait(0.5f);
  EXPECT_EQ(TakeLosses(), (Losses{20, 5, 50, 0}));
  EXPECT_TRUE(projectiles->ActiveProjectiles().empty());
}

TEST_F(Attacks, EveryShooterReadiesThreeShotsOfItsOwn) {
  // Inactive projectiles must be counted too, as those waiting in a pool are not in flight.
  const auto pooled = [] { return Scenes::FindComponents<ProjectileController>(/*includeInactive=*/true).size(); };
  Bow(Single);
  const std::size_t before = pooled();
  Bow(Single);
  Bow(Single);
  // Two more bows with three projectiles each; a pool shared between them would add fewer than 6.
  EXPECT_EQ(pooled(), before + 6);
}

TEST_F(Attacks, AShotRecalledDuringItsOwnHitIsPooledOnce) {
  ProjectileAttackBehaviour& bow = Bow(Single);
  // The listener runs while the hit is still being handled, so the projectile goes back to its
  // pool before its own hit is finished with it.
  row[0]->HealthController().OnHealthChanged.Add({&game, [this] { projectiles->ReturnAllProjectilesToPool(); }});
  Shoot(bow);
  ASSERT_TRUE(game.WaitFor([&] { return projectiles->ActiveProjectiles().empty(); }));

  // Had the projectile been pooled twice, these two shots would be handed the same object.
  Shoot(bow);
  Shoot(bow);
  EXPECT_NE(projectiles->ActiveProjectiles()[0].Get(), projectiles->ActiveProjectiles()[1].Get());
}

// The listener recalls the shot and fires again in the middle of the first hit, when the pool may
// hand out the very same projectile. The rest of that first hit must then leave the new flight
// alone.
TEST_F(Attacks, AHitDoesNotEndTheNextFlightOfItsProjectile) {
  ProjectileAttackBehaviour& bow = Bow(Single);
  row[0]->HealthController().OnHealthChanged.Add({&game, [&] {
                                                    projectiles->ReturnAllProjectilesToPool();
                                                    Shoot(bow);
                                                  }});
  Shoot(bow);
  // The test itself shoots once, so the second completion can come only from the shot fired inside
  // the listener. That shot must still be flying.
  ASSERT_TRUE(game.WaitFor([&] { return completions == 2; }));
  EXPECT_EQ(projectiles->ActiveProjectiles().size(), 1u);
}

TEST_F(Attacks, TheHeroHitsAFlierOverTheTreesBeyondTheMapsEdge) {
  // The hero stands by the map's left edge, where the trees begin that end other shots.
  const auto& flier = test::MakeAsset<BaseMonsterConfig>(R"({
    "extends": "config/units/monsters/melee/flying-goblin", "baseStateMachine": {"type": "EmptyStateMachine"},
    "health": {"maxHealth": 500}})");
  // The flier starts with 500 health, so any damage at all ends the wait. The hero attacks by
  // himself here.
  const UnitController& target = playtest::SpawnMonster(flier, hero->Position() + Vec2(-3.f, 0.f));
  EXPECT_TRUE(game.WaitFor([&] { return target.HealthController().CurrentHealth() < 500; }, 3.f));
}

TEST_F(Attacks, ABurstWithoutAnIntervalFiresAndEnds) {
  AttackRequest attack = AlongTheRow();
  // Without friendly fire the shots spare the attacker and pass the row, so they need no push from
  // Shoot and end at the map's border.
  attack.isFriendlyFire = false;
  Bow(Single, R"({"type": "BurstPattern", "burstCount": 3, "intervalBetweenShots": 0})").Execute(attack);
  game.Wait(0.2f);
  // The attack completes when the burst has been fired, while its three shots are still in the
  // air.
  EXPECT_EQ(completions, 1);
  EXPECT_EQ(projectiles->ActiveProjectiles().size(), 3u);
  EXPECT_TRUE(game.WaitFor([&] { return projectiles->ActiveProjectiles().empty(); })) << "at the map's border";
  EXPECT_EQ(TakeLosses(), (Losses{0, 0, 0, 0}));
}

TEST_F(Attacks, ASpeedPatchGivesBackOnlyWhatItAdded) {
  ProjectileAttackBehaviour& bow = Bow(Single);
  CombatBehaviourConfigPatch patch;
  patch.projectilePercentageSpeedToAdd = 2.f;
  // Read before patching, so that the last check compares with the config's own speed and not with
  // a number written here.
  const float authored = bow.CurrentProjectileSpeed();
  bow.Patch(patch);
  EXPECT_FLOAT_EQ(bow.CurrentProjectileSpeed(), 30.f);
  bow.Unpatch(patch);
  EXPECT_FLOAT_EQ(bow.CurrentProjectileSpeed(), authored);
}

TEST_F(Attacks, AMeleeBlowNeedsItsTargetInRange) {
  auto& sweep =
      test::MakeAsset<UnitCombatBehaviour>(R"({"type": "MeleeAttack", "isAreaDamage": true, "areaDamageRadius": 1.6})");
  AttackRequest attack = AlongTheRow();
  // This target stands 5 away, twice the range, so the area damage must not happen either. The
  // blow still completes.
  attack.target = row[2];
  sweep.Execute(attack);
  EXPECT_EQ(TakeLosses(), (Losses{0, 0, 0, 0}));

  attack.target = row[0];
  sweep.Execute(attack);
  // The area lies around the target: the second unit is 1.5 from it, though 3.5 from the attacker.
  // The third is 3 away and stays whole.
  EXPECT_EQ(TakeLosses(), (Losses{20, 20, 0, 0}));
  EXPECT_EQ(completions, 2);
}

TEST_F(Attacks, WhatIsMissingIsLoggedAndTheAttackStillEnds) {
  Assets::Load<UnitCombatBehaviour>("config/combat/attacks/melee").Execute(AlongTheRow());
  EXPECT_EQ(test::TakeErrors().size(), 1u) << "no target";

  // Loading throws before any attack is executed, so neither this case nor the next adds a
  // completion. The single one counted below belongs to the melee attack without a target.
  EXPECT_THAT([] { Bow(""); }, testing::ThrowsMessage<ContentError>(testing::HasSubstr(
                                   "projectileHitDecorationConfig.projectileHitBehaviourList: required, but empty")))
      << "no decorations";

  EXPECT_THAT(
      [] {
        test::MakeAsset<UnitCombatBehaviour>(R"({"extends": "config/combat/attacks/arrow",
      "projectilePattern": {"type": "ProjectilePattern", "projectileCount": 0}})");
      },
      testing::ThrowsMessage<ContentError>(
          testing::HasSubstr("projectilePattern.projectileCount: 0 is out of bounds; it must be from 1 to 64")))
      << "no projectiles";

  game.Wait(0.5f);
  EXPECT_EQ(completions, 1);
  EXPECT_EQ(TakeLosses(), (Losses{0, 0, 0, 0}));
  EXPECT_TRUE(projectiles->ActiveProjectiles().empty());
}

TEST_F(Attacks, EachLogicPicksItsOwnTarget) {
  const auto pick = [](const std::string& logic, UnitController& unit) {
    return Assets::Load<BaseTargetSelectionLogic>("config/combat/targets/" + logic).TrySelectTarget(unit);
  };
  // The row is too far away for the hero to pick from, so the units spawned below are his only
  // candidates.
  EXPECT_EQ(pick("closest", *hero), nullptr);
  EXPECT_EQ(pick("hero", *attacker), hero.Get());

  // The weak one is nearest, at 1. The one at 2.7 has a neighbour 0.3 away on both sides, closer
  // than any other pair. The strong one ties with those three at 500 health, but stands nearer and
  // was spawned earlier.
  UnitController& weak = SpawnDummy({-1.f, 0.f});
  UnitController& strong = SpawnDummy({-1.6f, 0.f});
  SpawnDummy({2.4f, 0.f});
  UnitController& surrounded = SpawnDummy({2.7f, 0.f});
  SpawnDummy({3.f, 0.f});
  weak.HealthController().SetHealth(1);
  EXPECT_EQ(pick("closest", *hero), &weak);
  EXPECT_EQ(pick("crowd", *hero), &surrounded);
  EXPECT_EQ(pick("healthiest", *hero), &strong);
}

// The shots go along x, so y is the sideways offset. Four straight shots lie 2 apart around the
// middle, at 1, -1, 3 and -3, and drop their homing. A fan starts at 0 and alternates outwards, so
// an even count leans to one side: 0, -10, 10, -20.
TEST(ProjectilePatterns, RowsAreCentredAndFansAlternate) {
  const auto volley = [](const std::string& fields) {
    auto& pattern = test::MakeAsset<BaseProjectilePattern>(R"({"type": "ProjectilePattern", )" + fields + "}");
    return pattern.GetSpawnPattern(Vec2(0.f), {1.f, 0.f});
  };
  std::vector<float> offsets;
  for (const PatternData& shot : volley(R"("projectileCount": 4, "areShotsStraight": true, "isHoming": true)")) {
    offsets.push_back(shot.Position.y);
    EXPECT_FALSE(shot.IsHoming);
  }
  EXPECT_EQ(offsets, (std::vector{1.f, -1.f, 3.f, -3.f}));

  std::vector<int> angles;
  for (const PatternData& shot : volley(R"("projectileCount": 4, "angleBetweenShots": 10)")) {
    angles.push_back(RoundToInt(AngleOf(shot.Direction)));
  }
  EXPECT_EQ(angles, (std::vector{0, -10, 10, -20}));
}

}  // namespace
}  // namespace ingame
