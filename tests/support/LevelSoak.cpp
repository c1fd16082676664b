// Many levels in one process, to show that what a level leaves behind does not pile up.

#include <malloc.h>

#include "sdk/events/EventBus.h"
#include "sdk/timer/TimerService.h"
#include "support/Bot.h"
#include "support/Command.h"
#include "support/LevelCommands.h"

namespace playtest {
namespace {

/// What the meta game holds once a level is over.
struct Remains {
  std::size_t objects = 0;
  std::size_t timers = 0;
  std::size_t bindings = 0;
  std::size_t heapBytes = 0;  ///< In use; the sanitizers' allocator tells none.

  static Remains Now() {
    return {Object::LiveCount(), sdk::TimerService::AllTimers().size(), sdk::UntypedEventBus::TotalBindings(),
            mallinfo2().uordblks};
  }

  /// Each figure the greater.
  Remains Max(const Remains& other) const {
    return {std::max(objects, other.objects), std::max(timers, other.timers), std::max(bindings, other.bindings),
            std::max(heapBytes, other.heapBytes)};
  }

  Remains Min(const Remains& other) const {
    return {std::min(objects, other.objects), std::min(timers, other.timers), std::min(bindings, other.bindings),
            std::min(heapBytes, other.heapBytes)};
  }

  /// A window or a badge more on the map, or an item more in the inventory, is no leak; one each level soon exceeds
  /// this slack.
  bool Exceeds(const Remains& limit) const {
    constexpr std::size_t Slack = 32;
    constexpr std::size_t HeapSlack = 256 * 1024;
    return objects > limit.objects + Slack || timers > limit.timers || bindings > limit.bindings + Slack ||
           heapBytes > limit.heapBytes + HeapSlack;
  }

  std::string Describe() const {
    return fmt::format("{} objects, {} timers, {} bindings, {} KB heap", objects, timers, bindings, heapBytes / 1024);
  }
};

}  // namespace

PLAY_COMMAND("levels COUNT DIFFERENT",
             "the bot plays that many levels, cycling through the first of Main; fails if what they leave grows") {
  const int count = RoundToInt(arguments.Number());
  const int different = RoundToInt(arguments.Number());
  if (different < 1 || count < 3 * different) throw Failure("the levels must go round at least three times");

  // The first round fills caches and pools. The levels' rewards and windows make the figures wander, so each later
  // round's least must stay within the second round's greatest.
  std::optional<Remains> limit;
  std::optional<Remains> least;
  for (int played = 0; played < count; ++played) {
    StartLevel(game, app::GameModeId::Main, played % different);
    const double start = Time::UnscaledNow();
    const bool isWon = PlayLevel(game, BotStyle::Fighter);
    game.ForgetEvents();  // The harness's own list would grow.
    game.Wait(5.f);

    const Remains remains = Remains::Now();
    fmt::print("level {}, {} in {:.0f} s: {}\n", played + 1, isWon ? "won" : "lost", Time::UnscaledNow() - start,
               remains.Describe());
    std::fflush(stdout);
    const int round = played / different;
    const bool endsRound = (played + 1) % different == 0;
    if (round == 1) limit = limit ? limit->Max(remains) : remains;
    if (round < 2) continue;

    least = least ? least->Min(remains) : remains;
    if (endsRound && least->Exceeds(*limit)) {
      throw Failure("after {} levels, at least {} were left, where the second round left at most {}", played + 1,
                    least->Describe(), limit->Describe());
    }
    if (endsRound) least.reset();
  }
}

}  // namespace playtest
