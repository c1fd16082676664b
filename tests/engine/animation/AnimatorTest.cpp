/*
 * Drives an Animator with hand-picked time steps and checks which state plays, when clip events
 * fire and where the arm ends up. Setting bools or triggers changes what is wanted, Pass advances
 * the clip, and the pose is then read from the child's local position. The last tests cover
 * children and puppet art that arrive later, and the rules that the shared animation sets must
 * keep.
 */
#include <gtest/gtest.h>

#include "engine/animation/AnimationClip.h"
#include "engine/animation/Animator.h"
#include "engine/render/Puppet.h"
#include "support/Testing.h"

namespace engine {
namespace {

class AnimatorTest : public testing::Test, public Object {
 protected:
  AnimatorTest() {
    animator.Event.Add({this, [this] { ++events; }});
  }

  // Advances the animator directly, without running frames, so the sums in the tests are exact.
  void Pass(float seconds) { animator.Advance(seconds, seconds); }
  Vec2 ArmPosition() const { return object.GetTransform().Find("arm")->LocalPosition(); }

  // Declared before the animator, which is looked up on this object during construction. The order
  // of the states is their priority: death wins over attack, and attack over move.
  GameObject& object = test::Spawn(R"({"children": {"arm": {"position": [1, 0]}},
      "Animator": {"animations": {"fallback": "idle", "states": [
        {"name": "death", "blend": 0, "clip": {"events": [1], "tracks": [{"parts": ["*"], "asOne": true, "rotation": [0, 90]}]}},
        {"name": "attack", "blend": 0, "over": "move",
         "clip": {"loop": true, "events": [0.5], "tracks": [{"parts": ["arm", "tail"], "x": [0, 2]}]}},
        {"name": "hop", "clip": {}},
        {"name": "move", "clip": {"loop": true, "tracks": [{"parts": ["arm"], "y": 3}]}},
        {"name": "idle", "clip": {"loop": true}}]}}})");
  Animator& animator = *object.GetComponent<Animator>();
  int events = 0;
};

TEST_F(AnimatorTest, TheFirstWantedStatePlaysAndOnlyReentryRestartsIt) {
  Pass(5.f);
  animator.SetBool("attack", true);
  EXPECT_TRUE(animator.IsInTransition());
  EXPECT_EQ(animator.NormalizedTime(), 0.f);
  Pass(1.25f);
  // Setting a bool that is already set does not restart the state, a wanted state further down the
  // list waits, and an unknown name is ignored. The time goes on past 1, as it counts whole loops
  // too.
  animator.SetBool("attack", true);
  animator.SetBool("move", true);
  animator.SetBool("unknown", true);
  EXPECT_EQ(animator.StateName(), "attack");
  EXPECT_EQ(animator.NormalizedTime(), 1.25f);
  animator.SetBool("attack", false);
  animator.SetBool("attack", true);
  EXPECT_EQ(animator.NormalizedTime(), 0.f);
}

TEST_F(AnimatorTest, EventsFireOnceALoopUntilAListenerLeavesTheState) {
  animator.SetBool("attack", true);
  // One second in four steps crosses the event at 0.5 once; the next 2 seconds cross it twice in a
  // single step, which makes 3.
  for (int i = 0; i < 4; ++i) Pass(0.25f);
  Pass(2.f);
  EXPECT_EQ(events, 3);

  animator.Event.Add({this, [this] { animator.SetBool("death", true); }});
  // Five loops would fire five events, but the first one makes the new listener switch to death,
  // and the rest of the step fires no more for attack.
  Pass(5.f);
  EXPECT_EQ(events, 4);
  for (int i = 0; i < 6; ++i) Pass(0.5f);
  // Death does not loop, so its event at 1 second fires once in these 3 seconds.
  EXPECT_EQ(events, 5);
}

TEST_F(AnimatorTest, ATriggeredStateEndsWithItsClip) {
  // An empty clip lasts one second: hop still plays at 0.9 and has given way to idle at 1.1.
  animator.SetTrigger("hop");
  test::RunSeconds(0.9f);
  EXPECT_EQ(animator.StateName(), "hop");
  test::RunSeconds(0.2f);
  EXPECT_EQ(animator.StateName(), "idle");
}

TEST_F(AnimatorTest, PosesAddToTheRestPoseWhichDeactivationRestores) {
  animator.SetBool("move", true);
  animator.SetBool("attack", true);
  Pass(0.5f);
  // Attack is laid over move, so both add to the rest pose (1, 0): x gains half of 2, and y gains
  // 3.
  EXPECT_EQ(ArmPosition(), Vec2(2.f, 3.f));
  animator.SetBool("death", true);
  Pass(3.f);
  // Death turns the parts as one body, so the arm at (1, 0) swings by 90 degrees to (0, 1) and
  // stays there after the clip's end.
  EXPECT_LT(Distance(ArmPosition(), {0.f, 1.f}), 1e-5f);

  // Deactivation also forgets the wanted states, otherwise death would play again.
  object.SetActive(false);
  object.SetActive(true);
  EXPECT_EQ(ArmPosition(), Vec2(1.f, 0.f));
  EXPECT_EQ(animator.StateName(), "idle");
}

TEST_F(AnimatorTest, AChangeOfStateFadesFromThePoseShownHoweverOftenItChangesBetweenFrames) {
  animator.SetBool("move", true);
  Pass(1.f);
  animator.SetBool("move", false);
  Pass(0.05f);
  // Halfway through the default fade, half of move's 3 is left.
  EXPECT_EQ(ArmPosition(), Vec2(1.f, 1.5f));

  animator.SetBool("move", true);
  animator.SetBool("move", false);
  Pass(0.05f);
  // Switching on and off between frames starts a new fade from the shown 1.5, not from move's full
  // 3; half of that is left.
  EXPECT_EQ(ArmPosition(), Vec2(1.f, 0.75f));
}

TEST_F(AnimatorTest, PosesAChildThatComesAndThePartsOfAPuppetsNewArtFromTheNextFrameOn) {
  animator.SetBool("attack", true);
  Pass(0.25f);
  // The tail appears while attack is already playing, and its track must find it on the next step.
  Transform& tail = GameObject::Create("tail", &object.GetTransform()).GetTransform();
  Pass(0.25f);
  EXPECT_EQ(tail.LocalPosition(), Vec2(1.f, 0.f));

  GameObject& figure = test::Spawn(R"({"Puppet": {"art": "art/monsters/goblin"},
      "Animator": {"animations": {"fallback": "nod", "states": [
        {"name": "nod", "clip": {"loop": true, "tracks": [{"parts": ["head"], "y": 3}]}}]}}})");
  auto& puppet = *figure.GetComponent<Puppet>();
  figure.GetComponent<Animator>()->Advance(0.5f, 0.5f);
  puppet.SetArt(&Assets::Load<Sprite>("art/monsters/boar"));
  // New art brings new parts, so the head is looked up again, and its rest position is read before
  // the next step moves it.
  Transform& head = puppet.FindPart("head")->GetTransform();
  const Vec2 rest = head.LocalPosition();
  figure.GetComponent<Animator>()->Advance(0.5f, 0.5f);
  EXPECT_EQ(head.LocalPosition(), rest + Vec2(0.f, 3.f));
}

TEST(SharedAnimationsTest, EveryAttackAndJumpHasTheOneEventThatUnitsWaitFor) {
  const auto sets = Assets::LoadAll<AnimationSet>("config/animation");
  ASSERT_FALSE(sets.empty());
  for (const AnimationSet* set : sets) {
    for (const AnimationState& state : set->states) {
      // A second event in one clip would signal twice for one attack or jump; a looping jump would
      // do so again each round.
      if (state.name == "attack" || state.name == "jump") EXPECT_EQ(state.clip->events.size(), 1u) << set->Path();
      if (state.name == "jump") EXPECT_FALSE(state.clip->loop) << set->Path();
    }
  }
}

}  // namespace
}  // namespace engine
