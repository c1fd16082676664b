#include <gtest/gtest.h>

#include "app/units/MonsterConfigs.h"
#include "engine/ui/Image.h"
#include "ingame/combat/UnitCombatController.h"
#include "ingame/monsters/HingedCombatUnitController.h"
#include "ingame/state_machines/BaseStateMachine.h"
#include "ingame/units/Events.h"
#include "ingame/units/UnitController.h"
#include "ingame/units/UnitHealthController.h"
#include "ingame/units/UnitHitBox.h"
#include "ingame/units/UnitService.h"
#include "ingame/units/debuffs/UnitDebuffController.h"
#include "ingame/units/view/CharacterModel.h"
#include "ingame/waves/Events.h"
#include "support/Services.h"
#include "support/Testing.h"

namespace ingame {
namespace {

/// A unit that does nothing but go back to its pool when it dies.
class PooledUnit final : public UnitController {
  // The base class handles the death first and the unit goes back to the pool afterwards, so the
  // death is announced before the return.
  void Die() override {
    UnitController::Die();
    _unitService->ReturnMonsterToPool(*this);
  }
  IUnitPatchHandler& MetaGamePatchHandler() override { return _handler; }

  UnitMetaGamePatchHandler _handler;
};

// With every state method empty, the unit neither moves nor attacks by itself.
class StillMachine final : public BaseStateMachine {
  void StartDefaultState() override {}
  void UpdateState() override {}
  void FixedUpdateState() override {}
  void Enable(bool) override {}
};

/// An attack that ends when the test says so.
class HeldAttack final : public UnitCombatBehaviour {
 public:
  // There is one slot for all HeldAttack objects, so a newer attack overwrites the callback of an
  // older one.
  static inline Callback<> finish;

 private:
  void Initialize() override {}
  void Patch(const CombatBehaviourConfigPatch&) override {}
  void Unpatch(const CombatBehaviourConfigPatch&) override {}
  // Keeps the completion callback without calling it, so the attack stays in progress until a test
  // calls finish.
  void Execute(const AttackRequest& attack) override { finish = attack.onComplete; }
  void Cancel() override {}
};

class RashConfig final : public BaseDebuffConfig {
 public:
  // The counters are static, so they can still be read after the debuff and its unit are gone.
  static inline int deaths = 0;
  static inline int stops = 0;

 private:
  struct Rash final : BaseUnitDebuff<RashConfig> {
    using BaseUnitDebuff::BaseUnitDebuff;
    void IncrementDebuffStack() override { ++_currentStack; }
    void OnUnitDied() override { ++deaths; }
    void StopDebuff() override { ++stops; }
  };

  std::shared_ptr<IUnitDebuff> CreateDebuffInstance(const DamageData& hit, UnitController& unit) const override {
    return MakeShared<Rash>(*this, hit, &unit);
  }
};

REGISTER_TYPE(PooledUnit, StillMachine, HeldAttack, RashConfig);

// Also an Object, which lets a test name the fixture itself as the owner of an event subscription.
class Units : public testing::Test, public Object {
 protected:
  void SetUp() override {
    // The figures the tests rely on are set here: 40 health, 10 damage and a cooldown of 1 second.
    // Melee is the resistance category that the defence cases use.
    Assets::Define("config/test/base", R"({
      "type": "WalkingMonsterConfig", "unitId": "Grub", "unitCategoryId": "Monster", "faction": "Monsters",
      "template": {"extends": "templates/units/_monster", "PooledUnit": {}, "UnitLook": {"art": "art/monsters/goblin"}},
      "baseStateMachine": {"type": "StillMachine"}, "combatBehaviour": {"type": "HeldAttack"},
      "health": {"maxHealth": 40}, "attack": {"damage": 10, "cooldown": 1}, "defence": {"resistanceCategories": ["Melee"]}})");
    // The rider inherits the base template, drops its PooledUnit with a null and gets a
    // HingedCombatUnitController instead.
    Assets::Define("config/test/rider", R"({
      "extends": "./base", "type": "HingedCombatUnitConfig", "unitId": "Rider", "unitCategoryId": "HingedCombatUnit",
      "template": {"PooledUnit": null, "HingedCombatUnitController": {}}})");
    test::StartServices({
        .app = {test::DefineAsset(R"({"type": "UnitConfigService", "allUnitConfigs": ["config/test/rider"]})"),
                "config/services/app/item", "config/services/app/level"},
        .inGame = {"config/services/ingame/particle", "config/services/ingame/conditional-patcher",
                   "config/services/ingame/rotating-orbs",
                   test::DefineAsset(R"({"extends": "config/services/ingame/unit", "dependencies": []})")},
    });
  }

  /// A kind of unit with a pool of one, which differs from the base by these fields.
  const BaseMonsterConfig& Kind(const std::string& fields = "") {
    // The given fields go in front with a comma added, or nothing at all if there are none. The
    // counter gives every kind its own unitId, such as "Kind 1", so that kinds do not share one.
    const auto& config = test::MakeAsset<BaseMonsterConfig>(fmt::format(
        R"({{{}"extends": "config/test/base", "unitId": "Kind {}"}})", fields.empty() ? "" : fields + ",", ++_kinds));
    service->PrepareMonsters(config, 1);
    return config;
  }

  UnitController& Spawn(const BaseMonsterConfig& kind, Vec2 position = {}) {
    return *service->SpawnMonster(kind, position);
  }

  static UnitAspectModification Effect(const std::string& json) {
    return *FromJson<AspectContainer>(Json::Parse(json)).TryCreateAspectModification("Test");
  }

  // Returns the damage recorded for the last hit, which is 0 if the hit was dodged, blocked or
  // came too soon.
  static int Hit(UnitController& unit, int damage, UnitController* attacker = nullptr) {
    unit.TakeDamage({damage, false, attacker});
    return unit.HealthController().LastDamageTaken();
  }

  InGameServiceField<UnitService> service;

 private:
  int _kinds = 0;
};

TEST_F(Units, DefencesApplyInOrder) {
  struct Case {
    std::string defence;
    float resistance;
    int damage;
    int amount;
    std::string text;
  };
  // Blocking comes first, then resistance, then the cap. A hit of 50 is halved by the block to 25
  // and by resistance to 12.5, which gives 12; a cap of 0.25 of the 40 health lowers that to 10.
  // Halves go to the even number: 7 gives 3.5 and then 4, while 5 gives 2.5 and then 2. The text
  // tells apart the ways of taking nothing: a miss, a full block, and resistance that rounds 0.4
  // down to 0.
  const Case cases[] = {
      {R"("dodgeChance": 1)", 0.f, 40, 0, "Miss!"},
      {R"("blockChance": 1, "blockPercentage": 0.25)", 0.f, 40, 30, "30"},
      {R"("blockChance": 1, "blockPercentage": 1)", 0.f, 40, 0, "Block!"},
      {"", 0.5f, 7, 4, "4"},
      {"", 0.5f, 5, 2, "2"},
      {"", 0.6f, 1, 0, "Resistant!"},
      {R"("blockChance": 1, "blockPercentage": 0.5)", 0.5f, 50, 12, "12"},
      {R"("blockChance": 1, "blockPercentage": 0.5, "receivedDamageCapPercent": 0.25)", 0.5f, 50, 10, "10"},
  };
  UnitController& attacker = Spawn(Kind());
  for (const auto& [defence, resistance, damage, amount, text] : cases) {
    UnitController& unit = Spawn(Kind(R"("defence": {)" + defence + "}"));
    DefenceConfigPatch patch;
    patch.resistanceSettingsToAdd = {{ResistanceCategory::Melee, resistance}};
    // Resistance is added to the spawned unit's own config, on top of the Melee category that the
    // base config lists.
    patch.Patch(unit.Config());

    const ReceivedDamage received = unit.HealthController().CalculateDamageToReceive({damage, false, &attacker});
    EXPECT_EQ(received.amount, amount) << defence;
    EXPECT_EQ(received.text, text) << defence;
  }
}

TEST_F(Units, AHitProtectsFromTheNextForAWhile) {
  UnitController& unit = Spawn(Kind(R"("defence": {"timeToReceiveNextDamage": 0.5})"));
  EXPECT_EQ(Hit(unit, 5), 5);
  test::RunSeconds(0.2f);
  EXPECT_EQ(Hit(unit, 5), 0);
  // This hit comes 0.6 seconds after the first but only 0.4 after the refused one. It lands, so a
  // refused hit does not start the protection again.
  test::RunSeconds(0.4f);
  EXPECT_EQ(Hit(unit, 5), 5);
}

TEST_F(Units, ALifeRaisesItsEventsInOrder) {
  std::string trace;
  // Cuts four characters from the front and five from the end, so "UnitDiedEvent" becomes "Died".
  // It relies on event names of that shape.
  UntypedEventBus::Raising().Add(
      {this, [&](const std::string& name) { trace += name.substr(4, name.size() - 9) + " "; }});

  const auto& kind = Kind(R"("hingedCombatUnitConfigs": ["config/test/rider"])");
  EXPECT_EQ(trace, "") << "filling a pool announces nothing";

  UnitController& unit = Spawn(kind);
  const Ref<HingedCombatUnitController> rider = unit.AttachedHingedCombatUnits().at(0);
  EXPECT_TRUE(rider->IsAlive());
  // The pair appears twice, once for the unit and once for its rider. The exchange also empties
  // the trace, so the next check sees only the death.
  EXPECT_EQ(std::exchange(trace, ""), "HealthChanged Spawned HealthChanged Spawned ");

  Hit(unit, 99);
  // The unit is already dead, so this second hit must add nothing to the trace.
  Hit(unit, 99);
  // There is one Died but two returns: the rider leaves with its unit without announcing a death
  // of its own.
  EXPECT_EQ(trace, "HealthChanged Damaged Died Disabled ReturnedBackToPool Disabled ReturnedBackToPool ");
  EXPECT_FALSE(rider->IsAlive());
  EXPECT_TRUE(service->AllActiveUnits().empty());
}

TEST_F(Units, APooledUnitCarriesNothingIntoItsNextLife) {
  const auto& rash = test::MakeAsset<RashConfig>(R"({"type": "RashConfig"})");
  // Protection lasts 5 seconds, far longer than the 0.1 that pass after the next spawn, so a
  // leftover would swallow the last hit of this test.
  const auto& kind = Kind(R"("defence": {"timeToReceiveNextDamage": 5})");
  UnitController& unit = Spawn(kind);
  unit.Config().Patch(Effect(R"({"patches": [{"type": "AttackConfigPatch", "damageToAdd": 5}]})"));
  unit.DebuffController().AddDebuff(rash, {});
  unit.DebuffController().AddDebuff(rash, {});
  EXPECT_EQ(unit.DebuffController().FindDebuff("RashConfig")->CurrentStack(), 2);
  unit.CombatController().SetCurrentTarget(&Spawn(Kind()));
  // HeldAttack never completes here, so the unit dies in the middle of an attack. Being able to
  // attack in the next life shows that the attack was dropped.
  unit.CombatController().AttackCurrentTarget();

  Hit(unit, 99);
  // A debuff added to a dead unit must not stick. The death count is 1 although the stack was 2,
  // because the stack belongs to a single debuff.
  unit.DebuffController().AddDebuff(rash, {});
  EXPECT_EQ(RashConfig::deaths, 1);

  // The pool holds one unit, so the same object has to come back; otherwise the checks below would
  // say nothing about reuse.
  ASSERT_EQ(&Spawn(kind), &unit);
  test::RunSeconds(0.1f);
  EXPECT_EQ(unit.Config().CurrentDamage(), 10);
  EXPECT_EQ(unit.HealthController().CurrentHealth(), 40);
  EXPECT_FALSE(unit.DebuffController().FindDebuff("RashConfig"));
  EXPECT_FALSE(unit.CombatController().CurrentTarget());
  EXPECT_TRUE(unit.CombatController().IsAbleToAttack());
  EXPECT_EQ(unit.GetComponentInChildren<CharacterTint>()->ShownColor().a, 0.f);
  EXPECT_FALSE(unit.GetTransform().Find("HealthBar")->GetGameObject().IsActiveSelf());
  EXPECT_EQ(Hit(unit, 1), 1);
}

TEST_F(Units, DebuffsOnlyStopWhenTheLevelGoes) {
  UnitController& unit = Spawn(Kind());
  unit.DebuffController().AddDebuff(test::MakeAsset<RashConfig>(R"({"type": "RashConfig"})"), {});
  // The level's services go first and the unit after them, still alive. Its debuff must then be
  // stopped without being told of a death.
  ServiceProvider::Instance().DisposeServices<IInGameService>();
  DestroyNow(&unit.GetGameObject());
  EXPECT_EQ(RashConfig::deaths, 0);
  EXPECT_EQ(RashConfig::stops, 1);
}

TEST_F(Units, TheCooldownRunsFromTheEndOfAnAttack) {
  UnitCombatController& combat = Spawn(Kind(R"("attack": {"firstAttackCooldown": 0.5})")).CombatController();
  EXPECT_FALSE(combat.IsAbleToAttack());
  test::RunSeconds(0.6f);
  ASSERT_TRUE(combat.IsAbleToAttack());

  combat.AttackToPosition({});
  // The attack lasts 2 seconds, longer than the cooldown of 1. Counted from its start the cooldown
  // would be over by now; counted from the finish it still runs after 0.9 seconds and is over
  // after 1.1.
  test::RunSeconds(2.f);
  HeldAttack::finish();
  test::RunSeconds(0.9f);
  EXPECT_TRUE(combat.IsInCooldown());
  test::RunSeconds(0.2f);
  EXPECT_FALSE(combat.IsInCooldown());
}

TEST_F(Units, RangeQueriesFilterAndSort) {
  const auto& kind = Kind();
  UnitController* far = &Spawn(kind, {3.f, 0.f});
  UnitController* near = &Spawn(kind, {1.f, 0.f});
  UnitController* flier = &Spawn(Kind(R"("type": "FlyingMonsterConfig")"), {2.f, 0.f});
  // The last three units are there to be left out: one beyond the radius, one with its collider
  // off, and one of another faction.
  Spawn(kind, {9.f, 0.f});
  Spawn(kind).UnitHitBox()->SetColliderActive(false);
  Spawn(Kind(R"("faction": "Heroes")"));

  const auto find = [&](const RangeQuery& query) {
    UnitList found;
    service->AllUnitsInRangeOf(query, found);
    return found;
  };
  // Unsorted results come in the order of spawning, at distances 3, 1 and 2; sorting turns that
  // into 1, 2, 3.
  EXPECT_EQ(find({.radius = 4.f}), (UnitList{far, near, flier}));
  EXPECT_EQ(find({.radius = 4.f, .sortByDistance = true}), (UnitList{near, flier, far}));
  EXPECT_EQ(find({.radius = 4.f, .includeFlyingUnits = false, .unitToExclude = far}), UnitList{near});
  // The radius ends exactly at the left edge of the nearest hit box, and merely touching it does
  // not count as in range.
  EXPECT_EQ(find({.radius = near->UnitHitBox()->HitBoxBounds().min.x}), UnitList{});

  // An empty filter list lets nobody through, whereas leaving the filter out does not restrict the
  // search.
  const UnitList nobody;
  EXPECT_EQ(find({.radius = 4.f, .unitsToFilter = &nobody}), UnitList{});
}

TEST_F(Units, EveryAnswerKeepsTheOrderOfRegistrationAsUnitsLeaveAndComeBack) {
  std::vector<const BaseMonsterConfig*> kinds;
  UnitList units;
  // Each unit gets a kind of its own, so spawning a kind again brings back exactly the unit that
  // left.
  for (int i = 0; i < 6; ++i) units.push_back(&Spawn(*kinds.emplace_back(&Kind()), {static_cast<float>(i), 0.f}));
  const auto leave = [&](int i) { service->ReturnMonsterToPool(*units[static_cast<std::size_t>(i)]); };
  // Takes indices into units and compares every query of the service with that order, so the
  // separate lists cannot drift apart unnoticed.
  const auto expectEverywhere = [&](std::initializer_list<int> order) {
    UnitList expected;
    for (const int i : order) expected.push_back(units[static_cast<std::size_t>(i)]);
    UnitList inCategory, inFaction, inRange;
    service->GetActiveUnitsWithCategoryId("Monster", inCategory);
    service->GetAliveUnitsWithFaction(Faction::Monsters, inFaction);
    service->AllUnitsInRangeOf({.radius = 99.f}, inRange);
    EXPECT_EQ(service->AllActiveUnits(), expected);
    EXPECT_EQ(inCategory, expected);
    EXPECT_EQ(inFaction, expected);
    EXPECT_EQ(inRange, expected);
    EXPECT_EQ(service->TryGetAnyUnitByCategoryId("Monster"), expected.front());
  };

  leave(1);
  leave(3);
  expectEverywhere({0, 2, 4, 5});
  leave(0);
  expectEverywhere({2, 4, 5});

  // Unit 4 is already active. If registering it again made a second entry, one would remain after
  // it leaves below.
  service->RegisterUnitAsActive(*units[4]);
  ASSERT_EQ(&Spawn(*kinds[1]), units[1]);
  ASSERT_EQ(&Spawn(*kinds[0]), units[0]);
  leave(4);
  // Units 2 and 5 keep their places, while 1 and 0 join at the end in the order of their return,
  // not of their first spawn.
  expectEverywhere({2, 5, 1, 0});
}

TEST_F(Units, AHealthPatcherFollowsTheThresholdAcrossLives) {
  const UnitAspectModification rage =
      Effect(R"({"levelAspects": [{"type": "ConditionalPatchAspect", "conditionalPatcherToAdd": {
      "type": "PatcherWithHealthPercent", "healthPercent": 50, "comparisonType": "LessAndEqual", "unitCategoryId": "Monster",
      "aspectContainer": {"patches": [{"type": "AttackConfigPatch", "damageToAdd": 5}]}}}]})");
  rage.ExecuteAspects("Monster", true);
  // Executing the same aspect twice must still add 5 only once: the damage below is 15, not 20.
  rage.ExecuteAspects("Monster", true);

  const auto& kind = Kind();
  UnitController& unit = Spawn(kind);
  // Leaves 20 of 40 health, exactly 50 percent, which LessAndEqual includes, so damage goes from
  // 10 to 15. Healing 1 gives 52.5 percent and takes the bonus away.
  Hit(unit, 20);
  EXPECT_EQ(unit.Config().CurrentDamage(), 15);
  unit.HealthController().Heal(1);
  EXPECT_EQ(unit.Config().CurrentDamage(), 10);

  Hit(unit, 99);
  EXPECT_EQ(Spawn(kind).Config().CurrentDamage(), 10);
  // The pool of one returned the same unit, so the old reference is valid for the new life. At 10
  // of 40 health the bonus must apply again.
  Hit(unit, 30);
  EXPECT_EQ(unit.Config().CurrentDamage(), 15);
}

TEST_F(Units, TheWaveShieldBlocksOneHitAWave) {
  Effect(R"({"levelAspects": [{"type": "ConditionalPatchAspect", "conditionalPatcherToAdd": {
      "type": "BlockFirstDamageEachWave", "unitCategoryId": "Monster"}}]})")
      .ExecuteAspects("Monster", true);
  UnitController& unit = Spawn(Kind());
  // The second round shows that a new wave renews the shield after it has been used up.
  for (int wave = 0; wave < 2; ++wave) {
    EventBus<WaveStartedEvent>::Raise();
    EXPECT_EQ(Hit(unit, 5), 0);
    EXPECT_EQ(Hit(unit, 5), 5);
  }
}

TEST_F(Units, TheHealthBarTrailsALossAndHidesWhenFull) {
  UnitController& unit = Spawn(Kind());
  const auto fill = [&](const char* name) {
    return unit.GetTransform().Find(name)->GetComponent<Image>()->FillAmount();
  };
  // Leaves 1 of 40 health, which is 0.025, but the bar shows 0.05: a living unit's fill does not
  // shrink below that. The trail starts at full and catches up within a second.
  Hit(unit, 39);
  EXPECT_EQ(fill("Fill"), 0.05f);
  EXPECT_EQ(fill("Trail"), 1.f);
  test::RunSeconds(1.f);
  EXPECT_FLOAT_EQ(fill("Trail"), 0.05f);

  unit.HealthController().HealToMax();
  test::RunSeconds(0.1f);
  // After only 0.1 seconds the gain is still sliding in. The 2 health left are 0.05 of 40, so a
  // gain that carried on would leave the bar too full.
  Hit(unit, 38);
  test::RunSeconds(1.f);
  EXPECT_EQ(fill("Fill"), 0.05f) << "a loss ends a gain that is still sliding in";

  unit.HealthController().HealToMax();
  test::RunSeconds(1.f);
  EXPECT_FALSE(unit.GetTransform().Find("HealthBar")->GetGameObject().IsActiveSelf());
}

TEST(CharacterSpriteRotation, PicksASpriteSetMirrorsAndTurnsInWholeSteps) {
  GameObject& tower = test::Spawn(R"({
    "CharacterSpriteRotation": {"flipCharacterTransform": ".", "rotationStates": ["S0", "S1", "S2", "S3", "S4"],
                                "isCannonLikeRotation": true, "cannonRotationCenter": "Barrel"},
    "children": {"S0": {}, "S1": {}, "S2": {}, "S3": {}, "S4": {}, "Barrel": {}}})");
  const Transform& root = tower.GetTransform();
  // The five sets cover half a turn in steps of 45 degrees, and the nearest one is shown: 70 is
  // closer to 90 than to 45, hence S2. The barrel turns by completed steps only, so 20 gives 0, 70
  // gives 45 and 100 gives 90, with the sign opposite to the aim's. Negative angles reuse the same
  // sets, mirrored by an x scale of -1.
  for (const auto& [degrees, state, barrel] :
       {std::tuple{20.f, "S0", 0.f}, {70.f, "S2", -45.f}, {-100.f, "S2", 90.f}}) {
    tower.GetComponent<CharacterSpriteRotation>()->RotateCharacter(Rotated({0.f, 1.f}, -degrees));
    EXPECT_TRUE(root.Find(state)->GetGameObject().IsActiveSelf());
    EXPECT_FALSE(root.Find("S1")->GetGameObject().IsActiveSelf());
    EXPECT_EQ(root.Find("Barrel")->LocalRotation(), barrel);
    EXPECT_EQ(root.LocalScale().x, degrees < 0.f ? -1.f : 1.f);
  }
}

}  // namespace
}  // namespace ingame
