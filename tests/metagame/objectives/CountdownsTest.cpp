/*
 * Checks that timers of timed objectives stop when their tab or window is left and when a new day
 * begins. Tabs are switched by taps and the new day is raised as an event; after each step the
 * timer service is asked which timers with the matching prefix remain.
 */
#include <gmock/gmock.h>

#include "sdk/events/EventBus.h"
#include "sdk/time/Events.h"
#include "sdk/time/TimeService.h"
#include "sdk/timer/Timer.h"
#include "sdk/timer/TimerService.h"
#include "support/Harness.h"
#include "support/LevelCommands.h"
#include "support/Testing.h"

namespace metagame {
namespace {

TEST(ObjectiveCountdowns, NoneIsLeftRunningByATabSwitchOrANewDay) {
  Assets::MountDefault();
  playtest::Harness game;
  game.Boot();
  playtest::SkipFirstSession(game);
  // Taps the names in turn and returns the ids still running. With an empty list it just reports
  // the present state.
  const auto runningAfterTapping = [&game](std::initializer_list<const char*> names) {
    for (const char* name : names) {
      game.Until(name);
      game.Tap(name, 3.f);
      game.Wait(0.5f);
    }
    std::vector<std::string> running;
    for (const auto& timer : TimerService::AllTimers()) {
      if (timer->Id().starts_with("TimedObjective")) running.push_back(timer->Id());
    }
    return running;
  };

  // Two tabs have been visited and the daily one twice, so a timer left behind by any switch would
  // make this more than one.
  EXPECT_EQ(runningAfterTapping({"Quests", "Daily", "Weekly", "Daily"}).size(), 1u);
  // A new day while the window is open goes back to the first tab, the login chain.
  EventBus<NewDayEvent>::Raise({TimeService::GetUtcTime().Date()});
  game.Wait(0.5f);
  EXPECT_THAT(runningAfterTapping({}), testing::ElementsAre("TimedObjectiveLogin"));
  EXPECT_THAT(runningAfterTapping({"objectives/Close"}), testing::IsEmpty());

  EXPECT_EQ(runningAfterTapping({"Events Tab"}).size(), 1u);
  EventBus<NewDayEvent>::Raise({TimeService::GetUtcTime().Date()});
  EXPECT_THAT(runningAfterTapping({"Map Tab"}), testing::IsEmpty());
}

}  // namespace
}  // namespace metagame
