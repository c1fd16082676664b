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
  const auto runningAfterTapping = [&game](std::initializer_list<const char*> names) {
    for (const char* name : names) {
      game.Until(name);
      game.Tap(name, 3.f);
      game.Wait(0.5f);
    }
    return std::ranges::count_if(TimerService::AllTimers(),
                                 [](const auto& timer) { return timer->Id().starts_with("TimedObjective"); });
  };

  EXPECT_EQ(runningAfterTapping({"Quests", "Daily", "Weekly", "Daily"}), 1);
  EXPECT_EQ(runningAfterTapping({"objectives/Close"}), 0);

  EXPECT_EQ(runningAfterTapping({"Events Tab"}), 1);
  EventBus<NewDayEvent>::Raise({TimeService::GetUtcTime().Date()});
  EXPECT_EQ(runningAfterTapping({"Map Tab"}), 0);
}

}  // namespace
}  // namespace metagame
