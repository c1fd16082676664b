/*
 * Runs the game's own spells, debuffs, rings, runes, pets, traps and rewards in a live level and
 * measures what they do to health, damage, speed and wood. A typical test derives a config through
 * Variant, applies it around Arena(), lets game time pass with Wait or WaitFor and reads the
 * outcome with Wounds, PoisonOf or RingsOn. Several tests look at a unit after its death or go on
 * into a second level, because effects that outlive their owner show up there. Positions and hits
 * hang on the hero, so StartAnotherLevel fetches him anew.
 */
#include <gmock/gmock.h>

#include "../BattleTesting.h"
#include "app/units/BuildingConfigs.h"
#include "app/units/PetConfigs.h"
#include "engine/particles/ParticleSystem.h"
#include "ingame/buildings/BuildingSpots.h"
#include "ingame/buildings/TownHouseController.h"
#include "ingame/combat/UnitCombatBehaviour.h"
#include "ingame/orbs/RotatingOrbConfig.h"
#include "ingame/orbs/RotatingOrbsService.h"
#include "ingame/runes/RuneConfig.h"
#include "ingame/runes/RuneService.h"
#include "ingame/runes/UnitRuneSlot.h"
#include "ingame/spells/Spell.h"
#include "ingame/units/Events.h"
#include "ingame/units/debuffs/UnitDebuffController.h"
#include "ingame/units/view/BaseUnitView.h"
#include "ingame/wave_rewards/WaveRewardConfig.h"
#include "ingame/wave_rewards/WaveRewardService.h"
#include "ingame/waves/Events.h"
#include "ingame/waves/WaveService.h"
#include "ingame/wood/WoodService.h"
#include "support/Testing.h"

namespace ingame {
namespace {

// Must equal the maxHealth in SpawnDummy's JSON, since Wounds subtracts the current health from
// it: a dummy at 994 has 6 wounds. For a unit with another maximum the result means nothing.
constexpr int DummyHealth = 1000;

/// The fights take place out of the hero's reach, among monsters that stand still and strike nobody.
class Arsenal : public BattleTest {
 protected:
  /// A piece of the arsenal with some of its fields changed.
  template <class T>
  static T& Variant(std::string_view path, std::string_view fields) {
    // Doubled braces are fmt's escape for literal ones. The path "arsenal/rings/fire" with the
    // field "duration": 1 becomes { "extends": "config/arsenal/rings/fire", "duration": 1 }, so
    // callers leave out the config/ prefix that Assets::Load is given.
    return test::MakeAsset<T>(fmt::format(R"({{ "extends": "config/{}", {} }})", path, fields));
  }

  UnitController& SpawnDummy(Vec2 offset = {}) {
    // Made on the first call and kept for the rest of the test, so later dummies share one config,
    // even in another level.
    if (!_dummy) {
      _dummy = &Variant<UnitConfig>("units/monsters/melee/goblin", R"("unitId": "Dummy",
          "health": { "maxHealth": 1000 }, "movement": { "speed": 0 }, "attack": { "damage": 0 })");
    }
    return playtest::SpawnMonster(*_dummy, Arena() + offset);
  }

  // Worked out from the hero's present position, so the arena moves along whenever a test moves
  // him.
  Vec2 Arena() const { return hero->Position() + Vec2(3.f, 10.f); }
  DamageData Hit(int damage) const { return {damage, false, hero.Get()}; }
  static int Wounds(const UnitController& unit) { return DummyHealth - unit.HealthController().CurrentHealth(); }

  void Afflict(UnitController& unit, const std::string& debuff, int damage = 10) const {
    unit.DebuffController().AddDebuff(Assets::Load<BaseDebuffConfig>("config/arsenal/debuffs/" + debuff), Hit(damage));
  }
  // The lookup goes by the name of the config type, so it also finds the poison that a plague
  // passes on.
  static auto PoisonOf(const UnitController& unit) { return unit.DebuffController().FindDebuff("PoisonDebuffConfig"); }
  static auto IceOf(const UnitController& unit) { return unit.DebuffController().FindDebuff("IceDebuffConfig"); }

  static int RingsOn(const UnitController& unit) {
    return static_cast<int>(unit.GetComponentsInChildren<OrbRotationController>().size());
  }

  BuildingController& Build(std::string_view unitId) {
    return *units->BuildBuilding(dynamic_cast<const BuildingConfig&>(playtest::UnitConfigOf(unitId)), Arena(), nullptr);
  }
  BuildingController& BuildTower() { return Build("Varnel Tower 1"); }

  void StartAnotherLevel() {
    playtest::StartLevel(game, GameModeId::Main, 0);
    hero = units->TryGetHero();
  }

  InGameServiceField<RotatingOrbsService> orbs;
  InGameServiceField<RuneService> runes;

 private:
  const UnitConfig* _dummy = nullptr;
};

TEST_F(Arsenal, PoisonStacksOnTheFirstHitsDamageAndWearsOff) {
  const auto& poison = Variant<BaseDebuffConfig>("arsenal/debuffs/poison", R"("totalDuration": 1.5,
      "damageInterval": 1, "damageMultiplier": 0.5, "stackDamageMultiplier": 0.25)");
  UnitController& monster = SpawnDummy();
  monster.DebuffController().AddDebuff(poison, Hit(10));
  game.Wait(1.1f);
  // Half of the hit's 10 is 5, and the result agrees with one stack on top: 5 x 1.25 = 6.25, seen
  // as 6.
  EXPECT_EQ(Wounds(monster), 6);

  // The second dose adds 7, which agrees with two stacks on the first hit: 5 x 1.5 = 7.5. Had the
  // 500 become the new base, the wound would be far larger.
  Afflict(monster, "plague", 500);
  game.Wait(3.f);
  EXPECT_EQ(Wounds(monster), 6 + 7);
  EXPECT_FALSE(PoisonOf(monster));
}

TEST_F(Arsenal, PlagueSpreadsFromADeathButNotFromTheEndOfTheLevel) {
  UnitController& carrier = SpawnDummy();
  UnitController& neighbour = SpawnDummy({1.f, 0.f});
  // Six units to the left of the carrier, against one unit for the neighbour, which puts it beyond
  // the spread.
  UnitController& stranger = SpawnDummy({-6.f, 0.f});
  Afflict(carrier, "plague");
  Kill(carrier);
  EXPECT_TRUE(game.WaitFor([&] { return PoisonOf(neighbour) != nullptr; }, 2.f));
  EXPECT_FALSE(PoisonOf(stranger));

  Afflict(stranger, "plague");
  Afflict(stranger, "shatter");
  // Both debuffs are still on the stranger when its level ends. No expectation follows: the four
  // seconds give anything left over from the old level time to act in the new one.
  StartAnotherLevel();
  game.Wait(4.f);
}

TEST_F(Arsenal, PoisonLetsGoOfADeadHero) {
  hero->DebuffController().AddDebuff(Variant<BaseDebuffConfig>("arsenal/debuffs/poison", R"("damageInterval": 0.1)"),
                                     Hit(10));
  Kill(*hero);
  game.Wait(0.3f);
  EXPECT_FALSE(PoisonOf(*hero));
}

TEST_F(Arsenal, IceSlowsUntilItThawsEvenIfItLastsNoTime) {
  // A dummy would not do here, because its speed is 0 and a slowdown could not be seen.
  UnitController& monster = SpawnNearHero("Giant", {3.f, 12.f});
  for (const std::string_view fields :
       {R"("damageToDurationMultiplier": 9, "maxDuration": 1)", R"("damageToDurationMultiplier": 0)"}) {
    const auto& ice = Variant<BaseDebuffConfig>("arsenal/debuffs/ice", fields);
    // In the first round a hit of 1 times 9 is cut to the maximum of 1 second; in the second the
    // duration is 0. Either way the slowdown must hold right after two doses, and the wait of 1.1
    // seconds outlasts both.
    monster.DebuffController().AddDebuff(ice, Hit(1));
    monster.DebuffController().AddDebuff(ice, Hit(1));
    EXPECT_FLOAT_EQ(monster.Config().CurrentSpeed(), 0.5f);
    game.Wait(1.1f);
    EXPECT_FALSE(IceOf(monster)) << fields;
    EXPECT_FLOAT_EQ(monster.Config().CurrentSpeed(), monster.Config().BaseSpeed());
  }
}

TEST_F(Arsenal, AnAreaThatKillsDoesNotPoisonTheNextLife) {
  UnitController& monster = SpawnDummy();
  // With one point of health left, the pool's first damage kills. Poison added after that death
  // would stay on the unit's object.
  monster.HealthController().SetHealth(1);
  Assets::Load<SpellConfig>("config/arsenal/spells/poison-pool").Cast(*hero, Arena());
  ASSERT_TRUE(game.WaitFor([&] { return !monster.IsAlive(); }, 1.f));
  EXPECT_FALSE(PoisonOf(monster));
}

TEST_F(Arsenal, AnAreaHurtsThoseInsideAndNobodyOnceItFades) {
  UnitController& visitor = SpawnDummy();
  bool isOver = false;
  Variant<SpellConfig>("arsenal/spells/flames", R"("spellBehaviourSettings": { "totalDuration": 2 })")
      .Cast(*hero, Arena(), {&game, [&] { isOver = true; }});
  game.Wait(0.2f);
  const int onEntry = Wounds(visitor);
  EXPECT_GT(onEntry, 0);
  game.Wait(0.5f);
  // The flames have burnt for 0.7 seconds by now and hit once more since the entry, hence twice
  // the entry damage below. Out here the visitor must take nothing further.
  visitor.GetTransform().SetPosition(Arena() + Vec2(-6.f, 0.f));
  game.Wait(1.35f);
  EXPECT_EQ(Wounds(visitor), 2 * onEntry);

  // About 2.05 seconds have passed, just over the duration of 2, yet the spell has not reported
  // its end. The latecomer therefore stands in flames that are still fading.
  ASSERT_FALSE(isOver);
  UnitController& latecomer = SpawnDummy();
  game.Wait(4.f);
  EXPECT_TRUE(isOver);
  EXPECT_EQ(Wounds(latecomer), 0);
}

TEST_F(Arsenal, AnExplosionWhoseFilterMatchesNobodyHitsNobody) {
  UnitController& monster = SpawnDummy();
  Variant<SpellConfig>("arsenal/spells/bomb", R"("spellBehaviourSettings": { "categoryFilter": ["Tower"] })")
      .Cast(*hero, Arena());
  EXPECT_EQ(Wounds(monster), 0);
  // The same bomb with its own filter does wound the monster, which proves that it stood within
  // reach and that the filter alone spared it.
  Assets::Load<SpellConfig>("config/arsenal/spells/bomb").Cast(*hero, Arena());
  EXPECT_GT(Wounds(monster), 0);
}

TEST_F(Arsenal, EverySpellComesToAnEnd) {
  std::set<std::string> running;
  for (const BaseSpellConfig* spell : Assets::LoadAll<BaseSpellConfig>("config/arsenal/spells")) {
    // Entered before the cast, so that a spell which completes at once still finds its name to
    // erase. Whatever remains in the set names the spells that never finished.
    running.insert(spell->Name());
    spell->Cast(*hero, Arena(), {&game, [&running, spell] { running.erase(spell->Name()); }});
  }
  game.Wait(6.f);
  EXPECT_EQ(running, std::set<std::string>{});
}

TEST_F(Arsenal, AThrowLandsThoughItsThrowerIsDead) {
  UnitController& thrower = SpawnNearHero("Goblin Melee", {3.f, 10.f});
  auto& bomb = Assets::Load<UnitCombatBehaviour>("config/combat/attacks/throw-bomb");
  bomb.Initialize();
  bomb.Execute({.attacker = &thrower, .attackPosition = hero->Position()});
  // Comes right after the throw and before any game time passes, so the bomb has to land and do
  // its damage with a dead attacker.
  Kill(thrower);
  EXPECT_TRUE(game.WaitFor([&] { return hero->HealthController().CurrentHealthPercent01() < 1.f; }, 5.f));
}

TEST_F(Arsenal, EverySecondAttackAndTrapDrawsBlood) {
  const auto drawsBlood = [this](Vec2 offset) {
    const UnitController& monster = SpawnDummy(offset);
    return game.WaitFor([&] { return Wounds(monster) > 0; }, 20.f);
  };
  for (const auto* attack : Assets::LoadAll<HingedCombatUnitConfig>("config/units/hinged")) {
    units->SpawnHingedCombatUnit(*attack, Build("Road Blocker"));
    EXPECT_TRUE(drawsBlood({2.f, 0.f})) << attack->Name();
    // A fresh level clears away the blocker and its attack; otherwise the next dummy could be
    // wounded by the previous candidate.
    StartAnotherLevel();
  }
  for (const std::string_view trap : {"Trap Fire", "Trap Ice", "Trap Poison"}) {
    Build(trap);
    EXPECT_TRUE(drawsBlood({0.f, 0.f})) << trap;
    StartAnotherLevel();
  }
}

TEST_F(Arsenal, EveryPetDrawsBlood) {
  // Takes away 100 percent of the hero's damage, so that a wound can be put down to the pet. It is
  // picked again in each round because a new level starts without it.
  const auto& disarm = Variant<WaveRewardConfig>("wave-rewards/basics/whetstone", R"("aspectContainer": {
      "patches": [{ "type": "AttackConfigPatch", "damagePercentageToAdd": -1 }] })");
  const auto drawsBlood = [&](const BasePetConfig* pet) {
    StartAnotherLevel();
    disarm.Pick(true);
    hero->GetTransform().SetPosition(Arena());
    if (pet) units->SpawnPet(*pet);
    // SpawnDummy adds Arena() to its offset, so subtracting it here leaves the hero's position
    // plus 1.4 to the right. The hero has just been moved, and the arena with him.
    const UnitController& monster = SpawnDummy(hero->Position() + Vec2(1.4f, 0.f) - Arena());
    return game.WaitFor([&] { return Wounds(monster) > 0; }, 20.f);
  };
  // The control run: without a pet the full 20 seconds must pass without a wound, or the rounds
  // below would prove nothing.
  ASSERT_FALSE(drawsBlood(nullptr));
  for (const auto* pet : Assets::LoadAll<BasePetConfig>("config/units/pets")) {
    EXPECT_TRUE(drawsBlood(pet)) << pet->Name();
  }
}

TEST_F(Arsenal, WhatHasNoPoolIsReportedAndStillCompletes) {
  int completions = 0;
  // Both failing actions share this callback, so the final count of 2 means that each of them
  // still reported completion. A caller waiting for it would otherwise hang.
  const Callback<> count{&game, [&] { ++completions; }};
  Variant<SpellConfig>("arsenal/spells/bomb", R"("spellViewTemplate": null)").Cast(*hero, Arena(), count);
  EXPECT_FALSE(test::TakeErrors().empty());

  Variant<UnitCombatBehaviour>("combat/attacks/throw-bomb", R"("throwAmount": 1)")
      .Execute({.attacker = hero.Get(), .onComplete = count, .attackPosition = Arena()});
  EXPECT_FALSE(test::TakeErrors().empty());
  EXPECT_EQ(completions, 2);

  // What the code cannot do without is refused when it is loaded.
  EXPECT_THAT([] { Variant<RotatingOrbConfig>("arsenal/rings/fire", R"("orbTemplate": null)"); },
              testing::ThrowsMessage<ContentError>(testing::HasSubstr("orbTemplate: required, but missing")));
  EXPECT_THAT([] { Variant<RuneConfig>("arsenal/runes/fire", R"("rueRuneLevelConfigs": [])"); },
              testing::ThrowsMessage<ContentError>(testing::HasSubstr("rueRuneLevelConfigs: required, but empty")));
}

TEST_F(Arsenal, AStoppedRingsCountdownDoesNotEndItsNextRun) {
  const auto& timed = Variant<RotatingOrbConfig>("arsenal/rings/fire", R"("hasDuration": true, "duration": 1)");
  UnitController& first = SpawnDummy();
  orbs->AddRotatingOrbsToUnit(first, timed);
  // The death stops the timed ring early, with its one-second countdown unfinished. The hero's
  // ring may reuse the same object, and the two-second wait runs past the moment at which the old
  // countdown would have fired.
  Kill(first);
  orbs->AddRotatingOrbsToUnit(*hero, Assets::Load<RotatingOrbConfig>("config/arsenal/rings/fire"));
  game.Wait(2.f);
  EXPECT_EQ(RingsOn(*hero), 1);
}

TEST_F(Arsenal, AnExpiredRingNoLongerBelongsToItsUnit) {
  UnitController& first = SpawnDummy();
  orbs->AddRotatingOrbsToUnit(
      first, Variant<RotatingOrbConfig>("arsenal/rings/fire", R"("hasDuration": true, "duration": 0.1)"));
  game.Wait(1.f);
  EXPECT_EQ(RingsOn(first), 0);

  orbs->AddRotatingOrbsToUnit(*hero, Assets::Load<RotatingOrbConfig>("config/arsenal/rings/fire"));
  // The first unit's ring expired long ago. If the unit were still listed as its owner, this death
  // could take the ring that now circles the hero.
  Kill(first);
  EXPECT_EQ(RingsOn(*hero), 1);
}

TEST_F(Arsenal, ARespawnBringsBackTheRingsOfTheLastDeath) {
  const auto& ring = Assets::Load<RotatingOrbConfig>("config/arsenal/rings/fire");
  // Stops one ring, then two. The respawn below must bring back 2: not 3, the sum of both stops,
  // and not 1, the older one.
  for (const int count : {1, 2}) {
    for (int i = 0; i < count; ++i) orbs->AddRotatingOrbsToUnit(*hero, ring);
    orbs->StopAllRotatingOrbs(*hero);
    EXPECT_EQ(RingsOn(*hero), 0);
  }
  orbs->OnUnitRespawn(*hero);
  EXPECT_EQ(RingsOn(*hero), 2);
}

TEST_F(Arsenal, AnUpgradedTowerLeavesNoRingsBehind) {
  BuildingController& tower = BuildTower();
  const auto& ring = Assets::Load<RotatingOrbConfig>("config/arsenal/rings/fire");
  for (int i = 0; i < 5; ++i) orbs->AddRotatingOrbsToUnit(tower, ring);
  units->UpgradeBuilding(tower);
  game.Wait(1.f);
  // Builds a new tower, which may be the upgraded one's object taken from the pool, so rings left
  // on it would be counted here.
  EXPECT_EQ(RingsOn(BuildTower()), 0);
}

TEST_F(Arsenal, TheHeroPlacesARuneWhoseLevelsReplaceEachOther) {
  const auto& rune = Assets::Load<RuneConfig>("config/arsenal/runes/power");
  UnitController& tower = BuildTower();
  const int plain = tower.Config().CurrentDamage();
  // Without wood the hero cannot begin an upgrade while he stands at the tower, so a change in its
  // damage comes from the rune.
  InGameServiceField<WoodService>()->SetResourceAmount(0);
  runes->SetCarriedRune(*hero, rune);
  hero->GetTransform().SetPosition(tower.Position() + Vec2(0.f, -0.5f));
  ASSERT_TRUE(game.WaitFor([&] { return tower.UnitRuneSlot()->EquipedRune() == &rune; }, 3.f));
  EXPECT_FALSE(runes->IsHeroCarryingRune());
  const int first = tower.Config().CurrentDamage();
  EXPECT_GT(first, plain);

  runes->SetRuneLevel(rune, 5);
  EXPECT_GT(tower.Config().CurrentDamage(), first);
  // A level below the range gives the damage of the first level again. Getting exactly that value
  // back also shows that level 5 was taken off and not added to.
  runes->SetRuneLevel(rune, -1);
  EXPECT_EQ(tower.Config().CurrentDamage(), first);
}

TEST_F(Arsenal, WoodForWavesIsPaidOnlyInTheLevelThatEarnedIt) {
  const auto incomeOfAWave = [] {
    const InGameServiceField<WoodService> wood;
    const int before = wood->CurrentResourceAmount();
    const Wave wave;
    // Raised by hand, as no wave comes in this level. The income is measured as a difference, so
    // the starting amount of wood does not matter.
    EventBus<WaveEndedEvent>::Raise({&wave, false});
    return wood->CurrentResourceAmount() - before;
  };
  const auto& reward = Assets::Load<WaveRewardConfig>("config/wave-rewards/towers/wood-income");
  reward.Pick(true);
  const int once = incomeOfAWave();
  EXPECT_GT(once, 0);
  reward.Pick(true);
  EXPECT_EQ(incomeOfAWave(), 2 * once);

  StartAnotherLevel();
  // A reward that still listened from the old level would pay into this one.
  EXPECT_EQ(incomeOfAWave(), 0);
}

TEST_F(Arsenal, ConditionalRewardsFollowTheHerosHealthAndShieldTheTownHouseOnceAWave) {
  Assets::Load<WaveRewardConfig>("config/wave-rewards/hero/last-stand").Pick(true);
  const int healthy = hero->Config().CurrentDamage();
  hero->HealthController().SetHealthPercent(0.3f);
  EXPECT_GT(hero->Config().CurrentDamage(), healthy);
  hero->HealthController().HealToMax();
  EXPECT_EQ(hero->Config().CurrentDamage(), healthy);

  TownHouseController& house = *units->TryGetTownHouse();
  const auto strike = [&] {
    game.Wait(1.f);
    house.TakeDamage({10, false, nullptr});
    // A hit that the shield absorbs must also overwrite this value with 0; otherwise it would
    // still show the damage of the strike before.
    return house.HealthController().LastDamageTaken();
  };
  Assets::Load<WaveRewardConfig>("config/wave-rewards/towers/warding").Pick(true);
  EXPECT_GT(strike(), 0) << "the shield comes with the next wave";
  const Wave wave;
  // The shield takes one strike and lets the next through. The second round shows that a new wave
  // renews it after it was used up.
  for (int round = 0; round < 2; ++round) {
    EventBus<WaveStartedEvent>::Raise({&wave});
    EXPECT_EQ(strike(), 0) << round;
    EXPECT_GT(strike(), 0) << round;
  }
}

TEST_F(Arsenal, EveryRewardSparklesAnew) {
  const ParticleSystem& sparks = *hero->GetTransform().Find("Upgraded")->GetComponent<ParticleSystem>();
  // The second pass needs the effect to start again from its finished state, which a single pass
  // would not show.
  for (int reward = 0; reward < 2; ++reward) {
    hero->UnitView().PlayUpgradeEffect();
    EXPECT_TRUE(sparks.IsPlaying()) << reward;
    game.Wait(2.f);
    EXPECT_FALSE(sparks.IsPlaying()) << reward;
  }
}

TEST_F(Arsenal, OpeningRewardScreensWithNothingToOfferSkipNoWave) {
  for (const WaveRewardConfig* reward : InGameServiceField<WaveRewardService>()->AllWaveRewards()) {
    // Exhausts the loaded configs themselves, so that the next level finds no reward left to
    // offer.
    auto& usedUp = Assets::Load<WaveRewardConfig>(reward->Path());
    usedUp.hasLevels = false;
    usedUp.hasUseCount = true;
    usedUp.useCount = 0;
  }
  const auto& opening = Variant<WaveRewardConfig>("wave-rewards/basics/timber", R"("aspectContainer": {
      "levelAspects": [{ "type": "StartUpWaveRewardSelectionPatch", "selectionCount": 2 }] })");
  // Registered before the level starts, so the reward is picked while its units are still
  // spawning. It asks for two selections at a moment when there is nothing to select.
  EventBus<UnitSpawnedEvent>::Register({&game, [&] { opening.Pick(true); }});
  StartAnotherLevel();
  game.Wait(1.f);

  const InGameServiceField<WaveService> waves;
  EXPECT_EQ(waves->CurrentWaveNr(), 1);
  EXPECT_EQ(waves->CurrentWaveState(), WaveState::BuildTime);
}

}  // namespace
}  // namespace ingame
