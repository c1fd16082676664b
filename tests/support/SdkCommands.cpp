#include <regex>

#include "engine/storage/Store.h"
#include "sdk/ads/AdMediationAdapter.h"
#include "sdk/ads/AdsService.h"
#include "sdk/iap/IapConfig.h"
#include "sdk/iap/IapService.h"
#include "sdk/save/Crypto.h"
#include "sdk/time/TimeConfig.h"
#include "sdk/time/TimeService.h"
#include "sdk/timer/TimerService.h"
#include "support/Command.h"
#include "support/LoopbackServer.h"
#include "support/SdkStandIns.h"

namespace playtest {

using namespace sdk;

/// How `request-video` tells a script which of its callbacks ran.
struct VideoRewarded {};
struct VideoFailed {};

// The cast to a reference throws std::bad_cast when the configuration names another store, so the
// command fails instead of going on with a null pointer.
LocalStore& TestStore() { return dynamic_cast<LocalStore&>(*ConfigLoader::Load<IapConfig>().store); }

LocalAdNetwork& TestVideos() {
  const auto& adapter = dynamic_cast<AdMediationAdapter&>(*ConfigLoader::Load<AdsConfig>().adMediation);
  return dynamic_cast<LocalAdNetwork&>(adapter.Network());
}

// The store

PLAY_COMMAND("purchases Ask|Confirm|Cancel|Decline|Defer", "how the test store answers; Ask shows its sheet") {
  TestStore().answer = FromJson<LocalStore::Answer>(arguments.Word());
}

PLAY_COMMAND("store-outage Connection|Products|Purchases|Silence", "makes the store fail the start-up under way") {
  TestStore().outage = FromJson<LocalStore::Outage>(arguments.Word());
}

PLAY_COMMAND("purchase PRODUCT", "asks the purchase service for it, as the shop does") {
  IapService::TryPurchase(arguments.Word());
}

PLAY_COMMAND("confirm-orders", "asks for the orders left pending, as the shop does") {
  IapService::ConfirmPendingOrders();
}

PLAY_COMMAND("expect-owned PRODUCT on|off", "checks whether the store listed it as owned at the start-up") {
  const std::string product = arguments.Word();
  const bool isOwned = IapService::IsProductPurchased(product);
  if (isOwned != arguments.Switch()) throw Failure("{} is {}", product, isOwned ? "owned" : "not owned");
}

// Videos

PLAY_COMMAND("videos Ask|Watch|CloseEarly|FailToDisplay", "how videos go; all but Ask end at once") {
  TestVideos().outcome = FromJson<LocalAdNetwork::Outcome>(arguments.Word());
}

PLAY_COMMAND("video-fill on|off", "whether there are videos to load") { TestVideos().SetFill(arguments.Switch()); }

PLAY_COMMAND("request-video", "asks for a video, whose outcome is the event VideoRewarded or VideoFailed") {
  AdsService::RequestRewardedAd(
      "Playtest", [] { EventBus<VideoRewarded>::Raise(); }, [] { EventBus<VideoFailed>::Raise(); });
}

// Timers

PLAY_COMMAND("expect-timer NAME on|off", "checks whether a timer of that name is counting") {
  const std::string name = arguments.Word();
  // A timer of that name that exists but does not run counts the same as none, and one running is
  // enough if several share the name.
  const bool isRunning = std::ranges::any_of(
      TimerService::AllTimers(), [&](const auto& timer) { return timer->Id() == name && timer->IsRunning(); });
  if (isRunning != arguments.Switch()) throw Failure("{} is {}", name, isRunning ? "counting" : "not counting");
}

// The clock and the saves

PLAY_COMMAND("time-server on|off",
             "forces network time, from a loopback server that tells the present time or is down") {
  // Static, so that the server goes on answering after the command has returned; a second call
  // replaces it.
  static std::optional<LoopbackServer> server;
  // Built once, from the time of the command, and given as the answer to each request. The server
  // answers even when it is "down", but with four bytes, too few for an NTP packet.
  const std::string reply = arguments.Switch() ? NtpReply(Clock::UtcNow()) : "down";
  server.emplace(LoopbackServer::Protocol::Udp, [reply](const std::string&) { return reply; });

  TimeConfig& config = ConfigLoader::Load<TimeConfig>();
  config.forceNetworkTime = true;
  config.ntpHosts = {server->Address()};
  // Otherwise an HTTP source could still give the time when the server is down.
  config.httpTimeSources.clear();
}

PLAY_COMMAND("expect-time-scale SCALE", "fails unless game time runs at that speed") {
  if (!Approximately(Time::Scale(), arguments.Number())) throw Failure("the time scale is {}", Time::Scale());
}

PLAY_COMMAND("expect-play-time MIN MAX", "checks the seconds played in all runs") {
  const float min = arguments.Number();
  const float max = arguments.Number();
  const float total = TimeService::TotalDuration();
  if (total < min || total > max) throw Failure("the play time is {}", total);
}

PLAY_COMMAND("damage-saves", "cuts every saved record in half; follow it with kill") {
  for (const std::string& key : Store::Keys()) {
    const std::string text = *Store::Get(key);
    // Halves round down: a record of 7 bytes keeps 3, and one of 1 byte becomes empty.
    Store::Set(key, text.substr(0, text.size() / 2));
  }
  Store::Flush();
  game.Step();
}

PLAY_COMMAND("damage-record KEY none|empty|half|garbage|huge|negative",
             "spoils one saved record; follow it with kill") {
  const std::string key = arguments.Word();
  const std::string how = arguments.Word();
  const std::string text = Store::Get(key).value_or("");
  // An encrypted record is decrypted, changed and encrypted again, so that the damage gets past
  // decryption to the code that reads the numbers. Only numbers right after a key's colon change:
  // with huge, {"a":5,"b":[7]} becomes {"a":2147483647,"b":[7]}.
  const auto withNumbers = [&](const std::string& number) {
    const std::optional<std::string> plain = Crypto::TryDecrypt(text);
    const std::string changed = std::regex_replace(plain.value_or(text), std::regex(R"(":-?[0-9.]+)"), "\":" + number);
    return plain ? Crypto::Encrypt(changed) : changed;
  };
  const std::map<std::string, std::string> results{{"none", text},
                                                   {"empty", ""},
                                                   {"half", text.substr(0, text.size() / 2)},
                                                   {"garbage", "[{\x7f%s"},
                                                   {"huge", withNumbers("2147483647")},
                                                   {"negative", withNumbers("-2147483648")}};
  if (!results.contains(how)) throw Failure("there is no damage \"{}\"", how);
  Store::Set(key, results.at(how));
  Store::Flush();
  game.Step();
}

}  // namespace playtest
