/*
 * Drives the tween engine with fixed time steps and compares the values and callback marks it
 * leaves behind. The fixture owns the number being eased and a string to which callbacks append
 * one character each, so a single string comparison proves which of them ran and in what order.
 * Most tests start tweens, push time forward in one or several steps, then look at the value, the
 * string or the set of playing tweens. The engine is reached through static calls and outlives a
 * test, which is why some tests kill their leftovers at the end.
 */
#include <gtest/gtest.h>

#include "engine/text/Text.h"
#include "engine/tween/TweenAnimation.h"
#include "engine/tween/TweenPool.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/Widget.h"
#include "support/Testing.h"

namespace engine {
namespace {

class TweenTest : public testing::Test, public Object {
 protected:
  // One call is one update however many seconds it covers, so a test can make a single step cross
  // delays, callbacks and whole loops.
  static void Pass(float seconds) { Tweens::Update(seconds, seconds); }

  Tween Linear(float end, float duration) { return Tweens::To(*this, value, end, duration).SetEase(Ease::Linear); }

  Callback<> Note(char mark) {
    return {this, [this, mark] { notes += mark; }};
  }

  // The handle is taken by value because a coroutine keeps its parameters in its own frame; a
  // reference to the caller's temporary would dangle once the wait suspends. The await gives true
  // for a completed tween and false for one that was killed.
  Task<> NoteOutcome(Tween tween) {
    const bool completed = co_await tween;
    notes += completed ? 'y' : 'n';
  }

  float value = 0.f;
  std::string notes;
};

TEST(CurveTest, EveryEaseRunsFromZeroToOneWithoutAJump) {
  // The loop ends at InOutBounce, so an ease declared after it would not be visited.
  for (int index = 0; index <= static_cast<int>(Ease::InOutBounce); ++index) {
    const auto ease = static_cast<Ease>(index);
    for (float t = -0.01f; t < 1.01f; t += 0.001f) {
      // The range starts below 0 and ends above 1, so a jump at either end shows up as well. A
      // step of 0.001 may move the result by at most 0.05.
      ASSERT_NEAR(Evaluate(ease, t), Evaluate(ease, t + 0.001f), 0.05f) << index << " at " << t;
      ASSERT_EQ(Curve(ease).Evaluate(t), Evaluate(ease, t)) << index << " at " << t;
    }
  }
}

TEST(CurveTest, ReadsEverySpellingAndRefusesBrokenOnes) {
  const auto at = [](const char* json, float time) { return FromJson<Curve>(Json::Parse(json)).Evaluate(time); };
  // A bare number is a constant curve. A flat list spreads its keys evenly, so [0, 2, 1] has 2 at
  // time 0.5, must not overshoot it at 0.55, and holds the last key's 1 at time 7. Pairs are time
  // and value, and a third entry eases the way to that key: 4 * 0.5 * 0.5 = 1 for InQuad.
  EXPECT_FLOAT_EQ(at(R"("InOutBounce")", 0.5f), 0.5f);
  EXPECT_FLOAT_EQ(at("3", 0.2f), 3.f);
  EXPECT_FLOAT_EQ(at("[0, 2, 1]", 0.5f), 2.f);
  EXPECT_LE(at("[0, 2, 1]", 0.55f), 2.f);
  EXPECT_FLOAT_EQ(at("[0, 2, 1]", 7.f), 1.f);
  EXPECT_FLOAT_EQ(at("[[0, 0], [1, 8]]", 0.25f), 2.f);
  EXPECT_FLOAT_EQ(at(R"([[0, 0], [1, 4, "InQuad"]])", 0.5f), 1.f);
  // A curve runs over 0..1 of what it eases: a key outside that is never reached.
  for (const char* broken :
       {"[]", "[[1, 0], [0, 1]]", "[[0]]", R"("Wobbly")", "[[0, 0], [4, 8]]", "[[-0.5, 0], [1, 1]]"}) {
    EXPECT_ANY_THROW(at(broken, 0.f)) << broken;
  }
}

TEST_F(TweenTest, ReadsItsStartAfterTheDelayAndEndsExactly) {
  const Tween tween = Linear(0.7f, 1.f).SetDelay(0.5f).OnComplete(Note('c')).OnKill(Note('k'));
  Pass(0.25f);
  value = 0.3f;
  Pass(0.75f);
  // One second has passed, half of it delay, so the tween is midway between the 0.3 set during the
  // delay and 0.7. A start read at creation would give 0.35.
  EXPECT_FLOAT_EQ(value, 0.5f);
  for (int i = 0; i < 5; ++i) Pass(0.1f);
  // Compared exactly: the last step has to land on the end value itself, not on a rounded
  // neighbour. Completion is reported before the kill.
  EXPECT_EQ(value, 0.7f);
  EXPECT_EQ(notes, "ck");

  const Tween successor = Linear(0.f, 1.f);
  // The handle of a finished tween must not reach one started later, even if that one has taken
  // over its place in the pool.
  tween.Kill(true);
  EXPECT_TRUE(successor.IsPlaying());
}

TEST_F(TweenTest, LoopsSpeedAndFrom) {
  const struct {
    LoopType type;
    float expected;
  } cases[] = {{LoopType::Restart, 2.f}, {LoopType::Yoyo, 4.f}, {LoopType::Incremental, 6.f}};
  for (const auto& [type, expected] : cases) {
    value = 1.f;
    // Relative and speed based, this covers 4 units at 2 per second, so a loop takes 2 s and goes
    // from 1 to 5. After 2.5 s the second loop is a quarter done: Restart gives 1 + 1 = 2, Yoyo 5
    // - 1 = 4 and Incremental 5 + 1 = 6.
    const Tween tween = Linear(4.f, 2.f).Relative().SpeedBased().SetLoops(Tween::Forever, type);
    Pass(2.5f);
    // A tween that loops forever has no end to jump to, so killing it with completion leaves the
    // value where it stands.
    tween.Kill(true);
    EXPECT_FLOAT_EQ(value, expected);
  }

  value = 5.f;
  // The given value is applied at once, in spite of the delay, and the value found there, 5,
  // becomes the end.
  const Tween popIn = Linear(0.f, 1.f).From().SetDelay(1.f);
  EXPECT_EQ(value, 0.f);
  popIn.Complete();
  EXPECT_EQ(value, 5.f);
}

TEST_F(TweenTest, ATweenInASequenceReadsItsStartWhenItBeginsAlsoByItsSpeed) {
  // The second tween adds 5 at 5 per second, so it takes 1 s and starts from the 5 the first one
  // leaves. At 1.5 s that makes 5 + 2.5 = 7.5; a start read while building the sequence would be
  // 0.
  Tweens::Sequence().Append(Linear(5.f, 1.f)).Append(Linear(5.f, 5.f).Relative().SpeedBased());
  Pass(1.5f);
  EXPECT_FLOAT_EQ(value, 7.5f);
  Pass(1.f);
  EXPECT_EQ(value, 10.f);
}

TEST_F(TweenTest, OnlyUnscaledTweensRunInAPauseAndTheLaterOneWins) {
  Time::SetScale(0.f);
  Tweens::DelayedCall(0.1f, Note('s'));
  Tweens::DelayedCall(0.1f, Note('u')).Unscaled();
  Linear(1.f, 0.2f).Unscaled();
  Linear(2.f, 0.2f).Unscaled();
  // Runs real frames because the time scale has to take part, whereas Pass hands the update the
  // same seconds twice.
  test::RunSeconds(0.5f);
  EXPECT_EQ(notes, "u");
  // Both tweens write the same float in each update, and the one created later writes last. The
  // one still playing is the scaled call, which is stuck in the pause.
  EXPECT_EQ(value, 2.f);
  EXPECT_EQ(Tweens::Playing().size(), 1u);
}

TEST_F(TweenTest, ALongFrameFiresEveryCallbackOfEveryLoopInOrder) {
  const Sequence inner = Tweens::Sequence().AppendInterval(0.5f).AppendCallback(Note('c'));
  const Sequence outer = Tweens::Sequence().AppendCallback(Note('a')).Append(Linear(1.f, 1.f)).Append(inner);
  // Join starts together with the last appended item, here inner at 1 s, and lasts until 2 s,
  // which makes the loop 2 s long. Within a loop, a falls at 0, b at 0.5 and c at 1 + 0.5 = 1.5.
  outer.InsertCallback(0.5f, Note('b')).Join(Linear(3.f, 1.f)).SetLoops(2).OnComplete(Note('!'));
  EXPECT_FLOAT_EQ(outer.FullDuration(), 4.f);
  // This single step covers one loop and 1.25 s of the next, so c is due once but not yet twice.
  // The joined tween is a quarter of the way from 1 to 3, which is 1.5.
  Pass(3.25f);
  EXPECT_EQ(notes, "abcab");
  EXPECT_FLOAT_EQ(value, 1.5f);
  Pass(9.f);
  EXPECT_EQ(notes, "abcabc!");
  // A nested sequence ends with its parent, so its handle turns false.
  EXPECT_FALSE(inner);
}

TEST_F(TweenTest, ASequenceEaseWarpsItsCallbacksAndAnEmptySequenceCompletes) {
  Tweens::Sequence().AppendInterval(1.f).InsertCallback(0.5f, Note('a')).SetEase(Ease::InQuad);
  Tweens::Sequence().OnComplete(Note('e'));
  // InQuad squares the progress: 0.7 becomes 0.49, just short of the callback at 0.5, and 0.72
  // becomes 0.518, just past it.
  Pass(0.7f);
  EXPECT_EQ(notes, "e");
  Pass(0.02f);
  EXPECT_EQ(notes, "ea");
}

TEST_F(TweenTest, CompletingSkipsPlacedCallbacksAndKillingANestedTweenStopsOnlyIt) {
  const Tween nested = Linear(10.f, 1.f);
  const Sequence sequence = Tweens::Sequence().Append(nested).AppendCallback(Note('x'));
  sequence.Append(Linear(1.f, 1.f).Relative()).OnComplete(Note('c'));
  Pass(0.5f);
  // The nested tween stops at 5, halfway to 10. Completing the sequence then applies the relative
  // step from there, giving 6, and passes over x. The second kill finds nothing left to complete,
  // so c is noted once.
  nested.Kill();
  sequence.Kill(true);
  sequence.Kill(true);
  EXPECT_FLOAT_EQ(value, 6.f);
  EXPECT_EQ(notes, "c");
}

TEST_F(TweenTest, ACallbackMayKillOrCompleteItsOwnSequence) {
  for (const bool complete : {false, true}) {
    value = 0.f;
    const Sequence sequence = Tweens::Sequence();
    // The handle exists before the callback that captures a copy of it. Ending the sequence from
    // inside must also stop the update in progress from going on to x; with completion, the value
    // still jumps to its end.
    sequence.AppendCallback({this, [=] { sequence.Kill(complete); }}).AppendCallback(Note('x'));
    sequence.Append(Linear(1.f, 1.f));
    Pass(0.5f);
    EXPECT_EQ(value, complete ? 1.f : 0.f);
  }
  EXPECT_EQ(notes, "");
}

TEST_F(TweenTest, AWaiterLearnsTheOutcomeAndADeadTargetEndsItsTweenSilently) {
  GameObject& object = GameObject::Create("Doomed");
  NoteOutcome(Tweens::MoveX(object.GetTransform(), 1.f, 1.f).OnComplete(Note('c')).OnKill(Note('k')));
  NoteOutcome(Linear(1.f, 0.1f));
  NoteOutcome(Linear(1.f, 9.f));
  // Destroyed before the first update, so the move ends with neither c nor k, yet its waiter is
  // still resumed with false.
  DestroyNow(&object);
  test::RunSeconds(2.f);
  // Ends the 9 s tween, whose waiter adds the last n while the fixture it writes to is still
  // alive.
  Tweens::KillAll();
  EXPECT_EQ(notes, "nyn");
}

TEST_F(TweenTest, ATargetThatDiesMidwayIsLeftAloneAndTheOthersRunOn) {
  GameObject& doomed = GameObject::Create("Doomed");
  GameObject& survivor = GameObject::Create("Survivor");
  Tweens::MoveX(doomed.GetTransform(), 1.f, 1.f).SetEase(Ease::Linear);
  Tweens::MoveX(survivor.GetTransform(), 1.f, 1.f).SetEase(Ease::Linear);
  test::RunSeconds(0.25f);
  DestroyNow(&doomed);
  // By now its memory is gone, so a tween that still wrote to it would be caught by the sanitizers.
  test::RunSeconds(0.5f);
  EXPECT_EQ(Tweens::Playing().size(), 1u);
  // The survivor has run for 0.25 + 0.5 s of its 1 s; the tolerance allows for time advancing in
  // whole frames.
  EXPECT_NEAR(survivor.GetTransform().Position().x, 0.75f, 0.05f);
  DestroyNow(&survivor);
  Tweens::KillAll();
}

TEST_F(TweenTest, AThrowingCallbackEndsOnlyItsOwnTween) {
  GameObject& object = GameObject::Create("Mover");
  const auto get = [](Transform& transform) { return transform.LocalPosition(); };
  const auto setUpTo = [](Transform& transform, Vec2 position) {
    // Steps of 0.1 are accepted up to 0.5. The sixth throws, which ends the tween and leaves the
    // position at the last accepted value.
    if (position.x > 0.5f) throw std::runtime_error("too far");
    transform.SetLocalPosition(position);
  };
  Tweens::To(object.GetTransform(), get, setUpTo, Vec2(1.f), 1.f).SetEase(Ease::Linear);
  Tweens::DelayedCall(0.f, [] { throw std::runtime_error("oops"); });
  Tweens::DelayedCall(0.f, Note('a'));
  for (int i = 0; i < 10; ++i) Pass(0.1f);
  // One error comes from the setter and one from the delayed call: a tween that has thrown is not
  // run again, or the setter would report more.
  EXPECT_EQ(test::TakeErrors().size(), 2u);
  EXPECT_EQ(notes, "a");
  EXPECT_EQ(object.GetTransform().LocalPosition(), Vec2(0.5f));
  EXPECT_TRUE(Tweens::Playing().empty());
  DestroyNow(&object);
}

TEST_F(TweenTest, AMoveRunsLikeAnyOtherTweenWhateverIsDoneToIt) {
  // A tween that sets a whole Vec2 through plain accessors runs apart from the rest, and one through a lambda that
  // captures its field doesn't: both must show the same value after every frame.
  const std::function<void(Tween)> actions[] = {
      [](Tween) {},
      [](Tween tween) { EXPECT_TRUE(tween.IsPlaying()); },
      [](Tween tween) { tween.Pause(); },
      [](Tween tween) { tween.Play(); },
      [](Tween tween) { tween.Goto(0.9f); },
      [](Tween tween) { tween.PlayBackwards(); },
      [](Tween tween) { tween.PlayForward(); },
      [](Tween tween) { tween.Restart(); },
  };
  for (const LoopType type : {LoopType::Restart, LoopType::Yoyo, LoopType::Incremental}) {
    GameObject& object = GameObject::Create("Mover");
    Transform& transform = object.GetTransform();
    Vec2 field = transform.LocalPosition();
    const Tween apart = Tweens::LocalMove(transform, {4.f, -2.f}, 0.5f).SetLoops(5, type).SetDelay(0.1f);
    const Tween general = Tweens::To(*this, field, Vec2(4.f, -2.f), 0.5f).SetLoops(5, type).SetDelay(0.1f);
    for (int frame = 0; frame < 60; ++frame) {
      // Anything done through a handle is done in between frames of running undisturbed.
      if (frame % 3 == 0) {
        // Actions come up on frames 0, 3, 6 and so on, 20 times in 60 frames, so the list of eight
        // is gone through twice and begun a third time.
        for (const Tween tween : {apart, general}) actions[frame / 3 % std::size(actions)](tween);
        ASSERT_EQ(apart.IsPlaying(), general.IsPlaying()) << static_cast<int>(type) << " at frame " << frame;
      }
      // Loops of 0.5 s are no multiple of 0.07, so loop ends fall inside a step and the remainder
      // has to carry over.
      Pass(0.07f);
      ASSERT_EQ(transform.LocalPosition(), field) << static_cast<int>(type) << " at frame " << frame;
    }
    // This tween writes to a local variable, so it has to be gone before the loop body ends.
    general.Kill();
    DestroyNow(&object);
  }
}

TEST_F(TweenTest, OfTwoMovesTheLaterWinsAndADeadTargetEndsOne) {
  GameObject& object = GameObject::Create("Mover");
  GameObject& doomed = GameObject::Create("Doomed");
  Transform& transform = object.GetTransform();
  const Tween older = Tweens::LocalMove(transform, {1.f, 1.f}, 1.f).SetEase(Ease::Linear);
  Tweens::LocalMove(transform, {-1.f, -1.f}, 1.f).SetEase(Ease::Linear);
  Tweens::LocalMove(doomed.GetTransform(), {1.f, 1.f}, 1.f);
  Pass(0.25f);
  Pass(0.25f);
  // Taken out of the run and put back: it still plays before the later one.
  older.Pause();
  older.Play();
  DestroyNow(&doomed);
  Pass(0.25f);
  // The later one read its start after the older one's first step.
  EXPECT_EQ(transform.LocalPosition(), Vec2(0.25f - 1.25f * 0.75f));
  EXPECT_EQ(Tweens::Playing().size(), 2u);
  DestroyNow(&object);
}

TEST_F(TweenTest, ADeadTargetFarInACrowdOfMovesEndsOnlyItsOwn) {
  // The run looks at targets some moves ahead of the one it plays, and finds this one's dead while the first play.
  constexpr int Crowd = 12;
  std::vector<GameObject*> movers;
  for (int i = 0; i < Crowd; ++i) {
    movers.push_back(&GameObject::Create("Mover"));
    Tweens::LocalMove(movers.back()->GetTransform(), {1.f, 1.f}, 1.f).SetEase(Ease::Linear);
  }
  Pass(0.25f);
  // The last of twelve is destroyed, so the eleven played before it must still get their full step
  // to 0.5.
  DestroyNow(movers.back());
  movers.pop_back();
  Pass(0.25f);
  EXPECT_EQ(Tweens::Playing().size(), movers.size());
  for (GameObject* mover : movers) {
    EXPECT_EQ(mover->GetTransform().LocalPosition(), Vec2(0.5f));
    DestroyNow(mover);
  }
}

TEST_F(TweenTest, ACapacityHoldsThatManyTweensAndSequencesWithoutGrowing) {
  Tweens::KillAll();
  Pass(0.f);
  Tweens::SetCapacity(500, 312);
  const std::size_t capacity = TweenPool::Instance().Capacity();
  EXPECT_GE(capacity, 812u);
  // The three loops use up the capacity exactly: 312 + 156 + 32 = 500 tweens and 156 + 156 = 312
  // sequences, 812 in all.
  for (int i = 0; i < 156; ++i) Tweens::Sequence().Append(Linear(1.f, 1.f)).Join(Linear(1.f, 1.f));
  for (int i = 0; i < 156; ++i) Tweens::Sequence().Append(Linear(1.f, 0.5f));
  for (int i = 0; i < 32; ++i) Linear(1.f, 2.f);
  Pass(0.75f);
  Pass(1.5f);
  EXPECT_EQ(TweenPool::Instance().Capacity(), capacity);

  // A negative capacity is reported as one error and does not throw.
  Tweens::SetCapacity(-1, 312);
  EXPECT_EQ(test::TakeErrors().size(), 1u);
}

TEST_F(TweenTest, APunchSwingsBothWaysAndComesToRest) {
  value = 2.f;
  // The end value serves as the strength of the swing around the start: up to 2 + 1 = 3, then down
  // below 1.2, then back to exactly 2. Small steps keep the peaks from being skipped.
  Tweens::Punch(Linear(1.f, 1.f));
  std::vector<float> seen;
  for (int i = 0; i < 200; ++i) {
    Pass(0.005f);
    seen.push_back(value);
  }
  EXPECT_NEAR(std::ranges::max(seen), 3.f, 0.05f);
  EXPECT_LT(std::ranges::min(seen), 1.2f);
  EXPECT_EQ(value, 2.f);
}

TEST_F(TweenTest, TypingGoesOnFromWhatIsShownAndDoesNotCountMarkup) {
  Text& text = *test::Spawn(R"({"size": [400, 90], "Text": {"text": "Go"}})").GetComponent<Text>();
  const Tween typing = Tweens::Typewrite(text, "Go<color=#ff0000>!!!!</color>", 1.f).SetEase(Ease::Linear);
  Pass(0.5f);
  // Two characters are already shown and four are to come, so halfway is 2 + 2 = 4. Starting from
  // nothing would give 3, and the color tags do not count.
  EXPECT_EQ(text.VisibleCharacters(), 4);
  typing.Kill();
  text.SetText("Another line");
  // After the kill a new text shows in full, not cut to the count typed so far.
  EXPECT_EQ(text.VisibleCharacters(), 12);
}

TEST_F(TweenTest, AnAuthoredFadeGoesToTheGroupAndLeavesTheImageToOtherTweens) {
  GameObject& object = test::Spawn(R"({"size": [90, 90], "CanvasGroup": {}, "Image": {},
      "TweenAnimation": {"property": "Alpha", "to": 0.25, "autoPlay": true}})");
  Image& image = *object.GetComponent<Image>();
  Tweens::Colorize(image, Color::Black, 0.5f);
  Pass(0.5f);
  Pass(0.5f);
  EXPECT_EQ(object.GetComponent<CanvasGroup>()->Alpha(), 0.25f);
  // A fade that also wrote to the image would change its alpha, and the color would no longer
  // equal black.
  EXPECT_EQ(image.GetColor(), Color::Black);
}

TEST_F(TweenTest, AnAuthoredTweenWorksWhileInactiveAndOutlivesItsCompletion) {
  GameObject& object = test::Spawn(R"({"active": false, "position": [5, 0],
      "TweenAnimation": {"property": "X", "from": -4, "relative": true, "ease": "Linear"}})");
  TweenAnimation& animation = *object.GetComponent<TweenAnimation>();
  const auto xAfter = [&](float seconds) {
    Pass(seconds);
    return object.GetTransform().LocalPosition().x;
  };

  animation.Rebuild();
  // Rebuilding puts x at its start, 5 - 4 = 1, and it stays there because nothing has told the
  // tween to play.
  EXPECT_EQ(xAfter(1.f), 1.f);
  animation.PlayForward();
  EXPECT_EQ(xAfter(2.f), 5.f);
  animation.PlayBackwards();
  EXPECT_EQ(xAfter(0.25f), 4.f);
  animation.Rebuild();
  // x stood at 4 before this rebuild. Still getting 1 shows that the offset is taken from the
  // authored 5; from 4 it would be 0.
  EXPECT_EQ(xAfter(1.f), 1.f);
  Tweens::Sequence().Join(animation.GetTween());
  EXPECT_EQ(xAfter(1.f), 5.f);
  animation.Restart();
  // The sequence has taken the tween and finished, yet the component can still play it: halfway
  // from 1 to 5 is 3.
  EXPECT_EQ(xAfter(0.5f), 3.f);
}

}  // namespace
}  // namespace engine
