/*
 * These tests run timers by stepping the loop in quarter-second frames. Callbacks append words to
 * a shared string, so comparing that string checks both which callbacks ran and in what order.
 */
#include <gmock/gmock.h>

#include "sdk/timer/TimerService.h"
#include "support/Testing.h"

namespace sdk {
namespace {

// The fixture is an `Object` too, so that it can be the owner the callbacks are bound to.
struct Timers : testing::Test, Object {
  Callback<> Note(const char* text) {
    return {this, [this, text] { notes += text; }};
  }

  // A quarter is exact in binary, so sums of frames can be compared for equality.
  static void Step(int frames) {
    while (frames-- > 0) Loop::Step(0.25f);
  }

  std::string notes;
};

TEST_F(Timers, ACountdownEndsOneTickLateAndOutlivesItsHolder) {
  // The handle is dropped at once, so the timer lives on only through the service. Two frames use
  // up its 0.5 seconds, yet nothing is reported before the third.
  CountdownTimer::Create("", 0.5f, 2)->OnLoop(Note("loop "))->OnStop(Note("stop "))->OnComplete(Note("complete "));
  Step(2);
  EXPECT_EQ(notes, "");
  Step(4);
  EXPECT_EQ(notes, "loop stop complete loop ");
  EXPECT_TRUE(TimerService::AllTimers().empty());
}

TEST_F(Timers, RestartResumesARunningTimerAndACallbackMayReplaceItsTimer) {
  auto timer = CountdownTimer::Create("", 0.25f);
  // The timer already runs, so `Restart` resumes it and the 9 seconds are not taken up: it still
  // ends within the three frames, 0.75 seconds, stepped below.
  timer->OnPause(Note("pause "))->OnStart(Note("start "))->OnResume(Note("resume "))->Restart(9.f);
  EXPECT_EQ(std::exchange(notes, {}), "pause start resume ");

  // The assignment lets go of the timer whose callback is running, which must survive that.
  timer->OnComplete({this, [&] { timer = CountdownTimer::Create("", 1.f)->OnTick(Note("tick ")); }});
  Step(2);
  EXPECT_EQ(notes, "");
  Step(1);
  EXPECT_EQ(notes, "tick ");
}

TEST_F(Timers, ATickThatThrowsStopsItsTimerWithOneErrorAndTheOthersGoOn) {
  CountdownTimer::Create("", 9.f)->OnTick({this, [] { throw std::runtime_error("broken"); }});
  const auto other = CountdownTimer::Create("", 9.f)->OnTick(Note("tick "));
  Step(3);
  // Three frames but one error, so the timer was stopped after its first throw.
  EXPECT_THAT(test::TakeErrors(), testing::ElementsAre(testing::HasSubstr("broken")));
  EXPECT_EQ(notes, "tick tick tick ");
  EXPECT_EQ(TimerService::AllTimers().size(), 1u);
}

TEST_F(Timers, PausesConditionsAndSceneChangesHoldTheRightOnes) {
  // It ignores the time scale, so its condition alone can hold it at 1.
  const auto held = CountdownTimer::Create("", 1.f)->CanTickCondition(this, [] { return false; })->IgnoreTimeScale();
  const auto scaled = StopwatchTimer::Create("");
  const auto kept = StopwatchTimer::Create("")->IgnoreTimeScale()->KeepAcrossScenes();
  Time::SetScale(0.f);
  Step(2);
  EXPECT_EQ(held->Seconds(), 1.f);
  EXPECT_EQ(scaled->Seconds(), 0.f);

  TimerService::StopSceneSpecificTimers();
  Step(1);
  // Three frames of 0.25 seconds, counted at scale zero and across the stop.
  EXPECT_EQ(kept->Seconds(), 0.75f);
  EXPECT_EQ(TimerService::AllTimers().size(), 1u);
}

TEST_F(Timers, ASequenceRunsInOrderAndGoesOnAfterClear) {
  CountDownSequence sequence;
  sequence.Append(CountdownTimer::Create("", 0.5f)->OnComplete(Note("a")))
      .Append(CountdownTimer::Create("", 0.25f)->OnComplete(Note("b")))
      .OnComplete(Note("!"))
      .Start();
  // One frame late each, the timers need three and two frames, so six are enough.
  Step(6);
  EXPECT_EQ(std::exchange(notes, {}), "ab!");

  sequence.Append(CountdownTimer::Create("", 0.25f)->OnComplete(Note("c"))).OnComplete(Note("!")).Start();
  // The running timer still ends, but the sequence no longer reports its completion.
  sequence.Clear();
  Step(3);
  EXPECT_EQ(notes, "c");
}

}  // namespace
}  // namespace sdk
