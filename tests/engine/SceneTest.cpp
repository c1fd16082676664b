/*
 * Checks the scene tree and the asset loader together, since templates and assets are both defined
 * as JSON inside the tests. Spawn builds objects from a template, after which the tests move,
 * copy, reparent or destroy them and read positions, references or hook calls. SceneProbe writes
 * its hooks into one shared log, and ProbeConfig has references as well as an object held in
 * place, so that loading and cloning can be told apart for the two.
 */
#include <gmock/gmock.h>

#include "support/Testing.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// Shared by the probes of every test here and not cleared between tests; the hook test empties it
// by an exchange after spawning.
std::vector<std::string> calls;

struct ProbeEffect : Object {
  int power = 0;

  FIELDS(power)
};

struct ProbeConfig : Asset {
  int health = 1;
  std::vector<int> steps;
  ProbeConfig* next = nullptr;
  std::vector<ProbeConfig*> all;
  std::shared_ptr<ProbeEffect> effect;

  FIELDS(health, steps, next, all, effect)
};

class SceneProbe final : public Component {
  void OnCreate() override {
    Note("create");
    // Hiding inside its own creation must keep the enable hook from running, so such a probe logs
    // no enable and later no disable.
    if (hidesItself) SetActive(false);
  }
  void OnEnable() override { Note("enable"); }
  void OnStart() override { Note("start"); }
  void OnUpdate() override {
    Note("update");
    // When the target is the probe itself, this destroys the object whose update is still on the
    // stack.
    if (destroysTarget) DestroyNow(&target->GetGameObject());
  }
  void OnDisable() override { Note("disable"); }
  void OnDestroy() override { Note("destroy"); }
  void Note(const char* hook) { calls.push_back(Name() + ' ' + hook); }

 public:
  bool hidesItself = false;
  bool destroysTarget = false;
  Ref<SceneProbe> target;

  FIELDS(hidesItself, destroysTarget, target)
};

REGISTER_TYPE(ProbeEffect, ProbeConfig, SceneProbe);

TEST(Scene, HooksRunInsideTheCallsAndSurviveDestructionFromAnUpdate) {
  // The target "." is the object itself, so a will destroy its whole tree in its first update.
  test::Spawn(R"({"name": "a", "SceneProbe": {"destroysTarget": true, "target": "."},
                  "children": {"b": {"SceneProbe": {}}, "c": {"SceneProbe": {"hidesItself": true}}}})");
  EXPECT_THAT(std::exchange(calls, {}), ElementsAre("a create", "a enable", "b create", "b enable", "c create"));

  test::RunFrames(2);
  // Both starts come before the first update. Then a goes down with its children: b never reaches
  // its update, disabling runs over the tree before destruction, and c, which was never enabled,
  // is only destroyed.
  EXPECT_THAT(calls, ElementsAre("a start", "b start", "a update", "a disable", "b disable", "a destroy", "b destroy",
                                 "c destroy"));
}

TEST(Scene, CopiesPointIntoThemselvesAndTemplatesExtendEachOther) {
  Assets::Define("templates/base", R"({"SceneProbe": {"target": "Inner"},
    "children": {"Outer": {"position": [1, 0], "scale": [-2, 2], "children": {"Inner": {"SceneProbe": {}}}},
                 "Gone": {}}})");
  // A child is overridden by its path, and null removes one that the base has.
  GameObject& first =
      test::Spawn(R"({"extends": "templates/base", "children": {"Outer/Inner": {"position": [1, 1]}, "Gone": null}})");
  const SceneProbe& second = Instantiate(*first.GetComponent<SceneProbe>(), Vec2(10.f, 0.f));

  EXPECT_EQ(second.GetTransform().Children().size(), 1u);
  // The copy's reference leads to its own Inner. Its x is 10 + 1 + 1 * -2 = 9, mirrored by the
  // parent's scale, and its y is 1 * 2 = 2.
  EXPECT_EQ(second.target->GetTransform().Position(), Vec2(9.f, 2.f));
  // Without a second argument the world position is kept, so the local one takes over (9, 2).
  second.target->GetTransform().SetParent(nullptr);
  EXPECT_EQ(second.target->GetTransform().LocalPosition(), Vec2(9.f, 2.f));
}

/// Marking a tree stale stops once it has met every child that was read since; reading, moving, reparenting and
/// destroying in between must leave no descendant behind.
TEST(Scene, AMovedAncestorCarriesEveryDescendantAlong) {
  GameObject& top = test::Spawn(R"({"children": {"Arm": {"children": {"Hand": {}}}, "Leg": {}}})");
  Transform& arm = *top.GetTransform().Find("Arm");
  Transform& hand = *top.GetTransform().Find("Hand");
  Transform& leg = *top.GetTransform().Find("Leg");

  EXPECT_EQ(hand.Position(), Vec2(0.f));
  top.GetTransform().SetPosition({1.f, 0.f});
  EXPECT_EQ(hand.Position(), Vec2(1.f, 0.f));
  EXPECT_EQ(leg.Position(), Vec2(1.f, 0.f));

  // With false the local position is kept, here (0, 0), so the hand jumps to wherever the leg is.
  hand.SetParent(&leg, false);
  leg.SetLocalPosition({0.f, 2.f});
  EXPECT_EQ(hand.Position(), Vec2(1.f, 2.f));
  EXPECT_EQ(arm.Position(), Vec2(1.f, 0.f));
  top.GetTransform().SetPosition({3.f, 0.f});
  EXPECT_EQ(hand.Position(), Vec2(3.f, 2.f));

  // The destroyed child had been read since the last move; the leg and the arm must still follow
  // the next one.
  DestroyNow(&hand.GetGameObject());
  EXPECT_EQ(leg.Position(), Vec2(3.f, 2.f));
  top.GetTransform().SetPosition({4.f, 0.f});
  EXPECT_EQ(leg.Position(), Vec2(4.f, 2.f));
  EXPECT_EQ(arm.Position(), Vec2(4.f, 0.f));

  // Under its new parent, an arm read since the last move follows the leg, and later the leg's own moves.
  arm.SetParent(&leg, false);
  EXPECT_EQ(arm.Position(), Vec2(4.f, 2.f));
  leg.SetLocalPosition({0.f, 5.f});
  top.GetTransform().SetPosition({6.f, 0.f});
  EXPECT_EQ(arm.Position(), Vec2(6.f, 5.f));
}

TEST(Scene, RectsFollowTheirParent) {
  GameObject& panel = test::Spawn(R"({"size": [400, 200], "children": {
    "Bar": {"anchor": "stretch-top", "margin": [10, 0, 30, 0], "size": 50, "position": [0, -5]}}})");
  const RectTransform& bar = panel.GetTransform().Find("Bar")->GetRect();
  // The panel spans -200 to 200 and -100 to 100. Margins of 10 and 30 leave -190 to 170, the top
  // edge is 100 - 5 = 95, and a height of 50 puts the bottom at 45.
  EXPECT_EQ(bar.WorldRect(), (Rect{{-190.f, 45.f}, {170.f, 95.f}}));
  panel.GetRect().SetSizeDelta({600.f, 400.f});
  // Nothing is set on the bar itself: at 600 by 400 it gets 300 - 30 = 270 on the right and 200 -
  // 5 = 195 at the top.
  EXPECT_EQ(bar.WorldRect(), (Rect{{-290.f, 145.f}, {270.f, 195.f}}));
}

TEST(Scene, LoadsOnALaterFrameAndKeepsWhatIsMarked) {
  Assets::Define("scenes/one", R"({"name": "One", "children": {"a": {"SceneProbe": {"target": "b"}},
                                                               "b": {"SceneProbe": {}}}})");
  Assets::Define("scenes/two", R"({"name": "Two"})");
  // Scenes are loaded by their name, "One", and not by the path they were defined under.
  const Task<> load = Scenes::Load("One");
  EXPECT_FALSE(load.IsDone());
  test::RunFrames(1);

  const Ref<SceneProbe> a = Scenes::FindComponent<SceneProbe>();
  const Ref<SceneProbe> b = a->target;
  // Only b is marked, so the change of scene ends the reference to a and leaves b live.
  Scenes::KeepAcrossScenes(b->GetGameObject());
  Scenes::LoadNow("Two");
  EXPECT_FALSE(a);
  EXPECT_TRUE(b->IsLive());
  EXPECT_EQ(Scenes::Active().Name(), "Two");
}

TEST(Assets, BundlesExtendReferAndClone) {
  Assets::Define("config/probes", R"({"defaults": {"type": "ProbeConfig"}, "assets": {
    "_base": {"health": 5, "steps": [1], "effect": {"power": 2}},
    "a": {"extends": "./_base", "steps+": [2], "next": "./b", "all": ["./b", "./*"]},
    "b": {"next": "./a"},
    "c": {"extends": "./a", "health": null, "next": {"health": 9}}}})");
  auto& a = Assets::Load<ProbeConfig>("config/probes/a");
  auto& c = Assets::Load<ProbeConfig>("config/probes/c");
  EXPECT_THAT(a.steps, ElementsAre(1, 2));
  // The pattern adds a and c: b, already listed by name, is not repeated, and _base is left out.
  EXPECT_THAT(a.all, ElementsAre(a.next, &a, &c));
  // Null drops the 5 taken from the base and brings back the class's own default of 1.
  EXPECT_EQ(c.health, 1);
  EXPECT_EQ(c.next->health, 9);
  // An object written over an inherited reference extends what it pointed to: c.next is b with
  // health 9, so it still leads to a.
  EXPECT_EQ(c.next->next, &a);

  const auto copy = Clone(a);
  // Cloning shares referenced assets but copies the effect, which the asset holds in place.
  EXPECT_EQ(copy->next, a.next);
  EXPECT_NE(copy->effect, a.effect);
  EXPECT_EQ(copy->effect->power, 2);
  EXPECT_EQ(&copy->Original(), &a);
}

TEST(Assets, FaultsNameTheFileAndTheField) {
  const std::array<const char*, 3> cases[] = {
      {"config/a", R"({"type": "ProbeConfig", "effect": {"powr": 1}})", "config/a.json: effect.powr: unknown field"},
      {"config/b", R"({"type": "ProbeConfig", "steps": [1, "x"]})", "config/b.json: steps.1: expected a whole"},
      {"config/c", R"({"type": "ProbeConfig", "next": "config/none"})", "config/c.json: next: there is no asset"},
      {"config/d", R"({"extends": "config/d"})", "extends itself"},
      {"config/e", R"({"type": )", "config/e.json: parse error at line 1"},
      {"templates/f", R"({"children": {"x": {"SceneProbe": {"target": "y"}}}})", "f.json: x.SceneProbe.target: there"},
  };
  for (const auto& [path, json, message] : cases) {
    Assets::Define(path, json);
    EXPECT_THAT([&] { Assets::LoadAny(path); }, testing::ThrowsMessage<ContentError>(HasSubstr(message)));
  }
}

TEST(Assets, AFileThatCannotBeParsedHidesNoOtherAssetOfItsFolder) {
  // Listing still names the broken file; its fault comes up only when that asset itself is loaded.
  Assets::Define("config/listed/broken", R"({"type": "ProbeConfig",)");
  Assets::Define("config/listed/bundle", R"({"assets": {"a": {"type": "ProbeConfig"}}})");
  Assets::Define("config/listed/sound", R"({"type": "ProbeConfig"})");
  EXPECT_THAT(Assets::List("config/listed"),
              ElementsAre("config/listed/broken", "config/listed/bundle/a", "config/listed/sound"));
  EXPECT_THAT([] { Assets::LoadAny("config/listed/broken"); },
              testing::ThrowsMessage<ContentError>(HasSubstr("config/listed/broken.json: parse error")));
}

}  // namespace
}  // namespace engine
