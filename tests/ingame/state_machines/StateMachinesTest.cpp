/*
 * Watches units move through their states in a running battle: monsters and a pet first, then the
 * hero under the touch stick. The Machines tests switch off the hero and the town house so that
 * nothing disturbs the monsters, while the Steering tests leave the hero's machine running. Units
 * are spawned near the hero, and a test waits for a named state or a visible effect before it
 * interferes. Where something must not happen, the wait is expected to run out.
 */
#include "../BattleTesting.h"
#include "app/units/PetConfigs.h"
#include "engine/render/LineRenderer.h"
#include "ingame/buildings/TownHouseController.h"
#include "ingame/combat/UnitCombatController.h"
#include "ingame/touch_stick/TouchStickController.h"
#include "support/Testing.h"

namespace ingame {
namespace {

class Machines : public BattleTest {
 protected:
  /// Leaves the monsters in peace.
  void SetUp() override {
    // Has to come first, as it provides the hero and the units used below.
    BattleTest::SetUp();
    hero->DisableStateMachine();
    units->TryGetTownHouse()->DisableStateMachine();
  }

  // A laser counts as shown when its line is enabled and has some length. The unit must own a line
  // renderer, or this dereferences null.
  static bool ShowsLaser(const UnitController& unit) {
    const auto* line = unit.GetComponentInChildren<LineRenderer>(true);
    return line->IsEnabled() && line->Points().size() == 2 && line->Points()[0] != line->Points()[1];
  }
};

TEST_F(Machines, EveryKindOfMonsterHurtsTheHero) {
  for (const char* id : {"Goblin Melee", "Boar 1", "Goblin Flying Lv1", "Mushroom Shooter", "Bush Shooter 1",
                         "Demon Flying ada attacker", "Spider Jumper small", "Laser Skelet", "Laser Fir",
                         "BombShooter World1 slow burst"}) {
    UnitHealthController& health = hero->HealthController();
    UnitController& monster = SpawnNearHero(id, {0.f, 5.f});

    // A mere touch takes less than a blow.
    const int damage = monster.Config().CurrentDamage();
    int before = health.CurrentHealth();
    // Compares with the previous call and not with the start, so small touches do not add up. With
    // a damage of 20, going from 100 to 95 is no blow, but from 95 to 75 is.
    const auto isStruck = [&] {
      return std::exchange(before, health.CurrentHealth()) - health.CurrentHealth() >= damage;
    };
    EXPECT_TRUE(game.WaitFor(isStruck, 15.f)) << id;
    Kill(monster);
    // Gives whatever the monster had under way time to end before the hero is healed for the next
    // one.
    game.Wait(3.f);
    health.HealToMax();
  }
}

TEST_F(Machines, AMonsterThatLosesItsTargetLooksForAnother) {
  for (const auto& [id, state] : {std::pair{"Goblin Melee", "WalkingState"}, {"Spider Jumper small", "JumpState"}}) {
    UnitController& monster = SpawnNearHero(id, {0.f, 3.f});
    ASSERT_TRUE(Reaches(monster, state));
    monster.CombatController().RemoveCurrentTarget();
    EXPECT_TRUE(game.WaitFor([&] { return monster.CombatController().CurrentTarget(); }, 0.5f)) << id;
    Kill(monster);
  }
}

TEST_F(Machines, AJumperKilledInFlightStartsItsNextLifeIdle) {
  UnitController& jumper = SpawnNearHero("Spider Jumper small", {0.f, 3.f});
  // A jumper cannot be hurt while it is in the air, which marks the start of its flight.
  ASSERT_TRUE(game.WaitFor([&] { return !jumper.IsVulnerable(); }));
  game.Wait(0.3f);
  Kill(jumper);

  // The pool must hand out the same object, or the checks below would look at a fresh unit that
  // has no earlier flight to forget.
  ASSERT_EQ(&SpawnNearHero("Spider Jumper small", {0.f, 3.f}), &jumper);
  game.Step();
  EXPECT_EQ(StateOf(jumper), "IdleState");
  EXPECT_TRUE(jumper.IsVulnerable());
  EXPECT_FALSE(jumper.IsMoving());
  EXPECT_TRUE(Reaches(jumper, "LandingState"));
  EXPECT_TRUE(Reaches(jumper, "IdleState"));
}

TEST_F(Machines, AJumperThatLandsInCooldownGoesIdle) {
  UnitController& jumper = SpawnNearHero("Spider Jumper small", {0.f, 3.f});
  ASSERT_TRUE(game.WaitFor([&] { return !jumper.IsVulnerable(); }));
  // Called in mid-flight, so that the jumper comes down with its attack not yet ready again.
  jumper.CombatController().ResetCooldown();
  EXPECT_TRUE(Reaches(jumper, "IdleState"));
}

TEST_F(Machines, TheLaserGoesOutWithItsOwnerOrItsTarget) {
  // The hero dies in the last round because the first still needs him as a target. The laser must
  // be gone right after the kill, without another frame.
  for (const bool killsHero : {false, true}) {
    UnitController& monster = SpawnNearHero("Laser Skelet", {0.f, 3.f});
    ASSERT_TRUE(game.WaitFor([&] { return ShowsLaser(monster); }));
    Kill(killsHero ? *hero : monster);
    EXPECT_FALSE(ShowsLaser(monster));
  }
}

TEST_F(Machines, APetFollowsTheHeroUntilItDies) {
  units->SpawnPet(dynamic_cast<const BasePetConfig&>(playtest::UnitConfigOf("Wolf Pet loyal")));
  UnitController& pet = *units->TryGetAnyUnitByCategoryId("Pet");
  // Far enough to make the pet set out; it must then come to rest within 2.5 of him.
  hero->GetTransform().SetPosition(hero->Position() + Vec2(0.f, 6.f));
  ASSERT_TRUE(Reaches(pet, "MovementToHeroState"));
  ASSERT_TRUE(Reaches(pet, "IdleState"));
  EXPECT_LT(Distance(pet.Position(), hero->Position()), 2.5f);

  pet.Die();
  // A dead pet has no state, and for 8 seconds it must not enter one again.
  EXPECT_FALSE(game.WaitFor([&] { return !StateOf(pet).empty(); }, 8.f));
}

TEST_F(Machines, APetWithoutAHeroIdles) {
  hero->SetActive(false);
  DestroyNow(&hero->GetGameObject());
  UnitController& pet = units->SpawnUnpooled(playtest::UnitConfigOf("Wolf Pet loyal"), Vec2(0.f));
  ASSERT_TRUE(Reaches(pet, "IdleState"));
  EXPECT_FALSE(game.WaitFor([&] { return StateOf(pet) != "IdleState"; }, 8.f));
  // The missing hero is reported once, not on every frame of those 8 seconds.
  EXPECT_EQ(test::TakeErrors().size(), 1u);
}

using Steering = BattleTest;

// A drag of 3 from the first touch gives no input. After a long drag the same 3 does count, so the
// dead zone holds only until the stick has been moved out of it. Input is read statically, so
// switching off the stick has to clear it.
TEST_F(Steering, TheStickHasADeadZoneAndLetsGoWithItsLevel) {
  const Vec2 down(270.f, 300.f);
  game.Press(down);
  game.MoveTo(down + Vec2(3.f, 0.f));
  EXPECT_EQ(TouchStickController::GetInput(), Vec2(0.f));

  game.MoveTo(down + Vec2(200.f, 0.f));
  EXPECT_NEAR(TouchStickController::GetInput().x, 1.f, 0.001f);
  EXPECT_TRUE(Reaches(*hero, "MovementState"));

  game.MoveTo(down + Vec2(3.f, 0.f));
  EXPECT_GT(TouchStickController::GetInput().x, 0.f);

  game.Until("Touch Stick").SetActive(false);
  EXPECT_EQ(TouchStickController::GetInput(), Vec2(0.f));
}

TEST_F(Steering, AStickWithoutARadiusGivesNoInput) {
  // The stopper's distance from the centre sets the stick's radius. Dividing by a radius of zero
  // could give NaN, which would not equal the expected zero.
  game.Until("Touch Stick").GetTransform().Find("Stopper")->SetLocalPosition(Vec2(0.f));
  game.Press({270.f, 300.f});
  game.MoveTo({370.f, 300.f});
  EXPECT_EQ(TouchStickController::GetInput(), Vec2(0.f));
}

TEST_F(Steering, OnlySomeHeroesShootWhileWalking) {
  const Vec2 start = hero->Position();
  hero->SetActive(false);
  // With the town house silent and the hero gone, only the walker can hurt the giant.
  units->TryGetTownHouse()->DisableStateMachine();
  game.Press({270.f, 300.f});
  game.MoveTo({370.f, 300.f});

  for (const auto& [id, shoots] : {std::pair{"Ada", false}, {"Fayla", true}}) {
    UnitController& walker = units->SpawnUnpooled(playtest::UnitConfigOf(id), start);
    UnitController& giant = playtest::SpawnMonster(playtest::UnitConfigOf("Giant"), start + Vec2(3.f, 3.f));
    const auto isHurt = [&] { return giant.HealthController().CurrentHealthPercent01() < 1.f; };
    EXPECT_EQ(game.WaitFor(isHurt, 1.5f), shoots) << id;
    // The stick stays pressed through both rounds. A walker that stood still would prove nothing
    // about shooting on the move.
    EXPECT_TRUE(walker.IsMoving()) << id;
    Kill(giant);
    walker.SetActive(false);
  }
}

TEST_F(Steering, ADeadHeroStaysDownUntilRevived) {
  // The finger is never lifted, so a dead hero who still obeyed the stick would leave his grave.
  // Once revived, he walks on without a new touch.
  game.Press({270.f, 300.f});
  game.MoveTo({370.f, 300.f});
  ASSERT_TRUE(Reaches(*hero, "MovementState"));
  Kill(*hero);
  const Vec2 grave = hero->Position();
  game.Wait(0.5f);
  EXPECT_EQ(StateOf(*hero), "DeathState");
  EXPECT_EQ(hero->Position(), grave);

  hero->Spawn(true);
  EXPECT_TRUE(Reaches(*hero, "MovementState"));
}

}  // namespace
}  // namespace ingame
