#include <gmock/gmock.h>
#include <unistd.h>

#include <fstream>
#include <sstream>

#include "sdk/ads/AdsConfig.h"
#include "sdk/ads/AdsService.h"
#include "sdk/core/Core.h"
#include "sdk/iap/IapService.h"
#include "sdk/scene/SceneService.h"
#include "sdk/time/TimeConfig.h"
#include "sdk/time/TimeService.h"
#include "sdk/tracking/TrackingService.h"
#include "support/Harness.h"
#include "support/Inspection.h"
#include "support/SdkStandIns.h"
#include "support/Testing.h"

namespace sdk {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::HasSubstr;

// The process id keeps test programs that run side by side apart. Tests within one process share
// the folder, so a test has to remove it, or the next one would find its files. It must be called
// before the start-up, while nothing has been written elsewhere.
std::filesystem::path UseTemporaryDataFolder() {
  const auto folder = std::filesystem::temp_directory_path() / fmt::format("analytics-test-{}", getpid());
  std::filesystem::create_directories(folder);
  Application::GetSettings().dataFolder = folder;
  return folder;
}

/// The SDK alone. A test finds its start-up begun, with no service started yet.
class SdkServices : public testing::Test {
 protected:
  void SetUp() override { game.Boot({.content = {"tests/fixtures/sdk"}, .checksContent = false}); }

  // Brings the services up and then forgets the events of the start-up, so that a test can compare
  // the whole event list with what it caused itself. The further second lets what trails behind
  // the completion event be raised and forgotten too.
  void FinishStartUp() {
    game.UntilEvent("SdkInitializationComplete", 20.f);
    game.Wait(1.f);
    game.ForgetEvents();
  }

  playtest::Harness game;
};

TEST_F(SdkServices, StartUpEndsOnceAfterTheEntrySceneIsIn) {
  // Without fill no ad loads, so no `AdLoadedEvent` can slip into the exact list below.
  playtest::TestVideos().SetFill(false);
  EXPECT_FALSE(Core::Initialized());
  game.Wait(5.f);
  // The wait covers the whole start-up, so the exact list shows both that completion came after
  // the scene change and that it came once.
  EXPECT_THAT(game.Events(),
              ElementsAre("SceneChangeStartedEvent", "SceneChangeEndEvent", "SdkInitializationComplete"));
  EXPECT_EQ(SceneService::ActiveSceneName(), "App Scene");
  EXPECT_FALSE(Core::CheatsEnabled());
}

TEST_F(SdkServices, ABrokenConfigurationEndsTheProgram) {
  // The definition has to be in place before the first step, since that step is where the bad key
  // must be noticed.
  Assets::Define("config/sdk/time-config", R"({"type": "TimeConfig", "nonsense": 1})");
  EXPECT_THROW(game.Step(), playtest::Failure);
  EXPECT_EQ(Application::RequestedExitCode(), EXIT_FAILURE);
}

TEST_F(SdkServices, AChangeResumesTheGameAndDropsRequestsMadeMeanwhile) {
  FinishStartUp();
  SceneService::AddScene("In Game Scene");
  game.UntilEvent("SceneChangeEndEvent");
  // The pause is what gives the change something to undo: the `PauseStateChangedEvent` in the list
  // below is the game resuming. The pause's own event is forgotten on the next line.
  TimeService::PauseGame();
  game.ForgetEvents();

  SceneService::ChangeScene("In Game Scene", "Metagame Scene");
  // Asked for while the first change is still running. Were it queued rather than dropped, a
  // second start and end would appear in the list, and "In Game Scene" would be found again at the
  // end.
  SceneService::AddScene("In Game Scene");
  game.Wait(3.f);
  EXPECT_THAT(game.Events(), ElementsAre("SceneChangeStartedEvent", "SceneUnloadStartedEvent", "PauseStateChangedEvent",
                                         "SceneChangeEndEvent"));
  EXPECT_TRUE(Scenes::Find("App Scene"));
  EXPECT_FALSE(Scenes::Find("In Game Scene"));
}

TEST_F(SdkServices, AFailedChangeLiftsItsCoverAndLetsTheNextOneRun) {
  FinishStartUp();
  // The task is kept because the error thrown by the callback comes out of `Result`, not out of
  // the call or the frames.
  const Task<> change = SceneService::AddScene("Metagame Scene", [] { throw std::runtime_error("broken"); });
  game.Wait(3.f);
  EXPECT_THROW(change.Result(), std::runtime_error);
  EXPECT_FALSE(playtest::FindVisible("Scene Transition"));
  // Requests made during a change are dropped, so this one reaching its end event shows that the
  // failed change no longer counts as running.
  SceneService::AddScene("In Game Scene");
  game.UntilEvent("SceneChangeEndEvent");
}

TEST_F(SdkServices, AnUnlistedSceneIsRefusedByTheScenesFileAndLoggedWhenAsked) {
  // The check of a whole list throws, and names the first scene that is missing from it: "In Game
  // Scene" passes, "Arena Scene" does not. It works before the start-up has finished.
  EXPECT_THAT([] { SceneService::RefuseUnlisted({"In Game Scene", "Arena Scene"}); },
              testing::ThrowsMessage<LocatedError>(HasSubstr(
                  R"(config/sdk/scene-config.json: allScenes: the game loads the scene "Arena Scene", which is not )"
                  R"(listed; there are: "Quenlo Scene", "App Scene")")));

  FinishStartUp();
  // Empties the collected errors, so that the list below holds just the one of this request. Here
  // the refusal is logged, and nothing is thrown.
  test::TakeErrors();
  SceneService::AddScene("Arena Scene");
  EXPECT_THAT(test::TakeErrors(),
              ElementsAre(HasSubstr(
                  R"("Arena Scene" cannot be loaded: config/sdk/scene-config.json does not list it in allScenes)")));
}

TEST_F(SdkServices, TheClockIgnoresTheDevicesAndHoldsThroughAFailedFetch) {
  FinishStartUp();
  game.Wait(20.f);
  const DateTime before = TimeService::GetUtcTime();
  // The device's clock jumps ahead five hours. The SDK's time must not follow it.
  Clock::Simulate(Clock::UtcNow() + 5h);

  // Taken by reference, so the changes reach the loaded config itself. With both lists of sources
  // empty there is nobody to ask, and the fetch has to fail.
  TimeConfig& config = ConfigLoader::Load<TimeConfig>();
  config.forceNetworkTime = true;
  config.ntpHosts.clear();
  config.httpTimeSources.clear();
  EXPECT_FALSE(TimeService::TryFetchNetworkTime().Result());
  // No frame is waited for between the two readings, so they can be compared for equality.
  EXPECT_EQ(TimeService::GetUtcTime(), before);
}

TEST_F(SdkServices, TheDebugClockTurnsTheDayOnce) {
  FinishStartUp();
  const DateTime today = TimeService::Today();
  TimeService::ToggleTimeCheats();
  TimeService::SetTimeBeforeNextDay(5);
  game.Wait(65.f);
  // The wait goes well past the turn of the day, so a clock that announced it again on later
  // frames would fail here.
  EXPECT_THAT(game.Events(), ElementsAre("NewDayEvent"));
  EXPECT_EQ(TimeService::Today(), today + 24h);
  EXPECT_THAT(playtest::ShownText(playtest::GetVisible("Time Debugger")), HasSubstr("06/01/2026"));
  // The day shown above is Tuesday 6 January 2026, so `today` is Monday the 5th. An hour before it
  // is still Sunday, whose week began on Monday 29 December, seven days before `today`.
  EXPECT_EQ(StartOfWeek(today - 1h, std::chrono::Monday), today - 7 * 24h);
}

TEST_F(SdkServices, ARequestWhileAdsAreOffFails) {
  // Switched off before the start-up, so that the ads service never sees itself active.
  ConfigLoader::Load<AdsConfig>().isActive = false;
  FinishStartUp();
  int failures = 0;
  AdsService::RequestRewardedAd("Test", {}, {&game, [&] { ++failures; }});
  game.Wait(1.f);
  EXPECT_EQ(failures, 1);
  EXPECT_THAT(game.Events(), ElementsAre());
}

TEST_F(SdkServices, FailedLoadsAreRetriedInRealTimeUntilDisposal) {
  // The loads of the start-up fail. Fill returns after the game is paused, so the `AdLoadedEvent`
  // awaited below can come only from a retry that runs while game time stands still.
  playtest::TestVideos().SetFill(false);
  FinishStartUp();
  TimeService::PauseGame();
  playtest::TestVideos().SetFill(true);
  game.UntilEvent("AdLoadedEvent");

  playtest::TestVideos().SetFill(false);
  game.Wait(1.f);
  // Disposal falls while there is no fill again. A retry left running would find fill during the
  // 70 seconds and make an ad ready.
  AdsService::Dispose();
  playtest::TestVideos().SetFill(true);
  game.Wait(70.f);
  EXPECT_FALSE(playtest::TestVideos().IsRewardedAdReady(""));
}

TEST_F(SdkServices, AnalyticsNeedConsentAndKeepWhatWasQueued) {
  const auto folder = UseTemporaryDataFolder();
  ParamDictionary parameters = TrackingService::GetParameterDictionary();
  parameters.Add("flag", true);
  parameters.Add("count", 3);
  // Logged before the start-up and before consent is given, so it has to wait in a queue. The file
  // must hold it once both have come.
  TrackingService::LogEvent<SdkTrackingContext>("early", std::move(parameters));
  playtest::TestVideos().hasConsent = true;
  FinishStartUp();
  // Takes the consent back, so the error logged next must leave no line.
  TrackingService::Initialize(false);
  TrackingService::LogError("without consent");

  std::ifstream file(folder / "analytics.jsonl");
  // The empty braces make a default iterator, which stands for the end of the stream.
  const std::string written{std::istreambuf_iterator<char>(file), {}};
  std::filesystem::remove_all(folder);
  // A flag is written as the text "True", while a number stays a number. The session's duration is
  // appended after the event's own parameters.
  EXPECT_THAT(written, HasSubstr(R"("event":"early","parameters":{"flag":"True","count":3,"sessionDuration":0)"));
  EXPECT_EQ(std::ranges::count(written, '\n'), 1);
}

/// The width of the first line that a kill tore the next one from: short, or as long as a file may be, so that the
/// first event after the kill moves the file aside.
class SdkTornAnalytics : public SdkServices, public testing::WithParamInterface<std::size_t> {};

TEST_P(SdkTornAnalytics, TheAnalyticsFilesAreWholeLinesAfterAKillTornTheLast) {
  const auto folder = UseTemporaryDataFolder();
  const std::string before = fmt::format(R"({{"event":"before the kill","pad":"{}"}})", std::string(GetParam(), 'x'));
  // The stream is a temporary, so the file is flushed and closed at the end of this statement,
  // before the SDK opens it. The second record has no line end, as if the program had died while
  // writing it.
  std::ofstream(folder / "analytics.jsonl") << before << '\n' << R"({"time":"2026-01-05T12:0)";
  playtest::TestVideos().hasConsent = true;
  FinishStartUp();
  TrackingService::LogError("after the kill");

  std::vector<std::string> lines;
  // The older file is read first, so that the lines come in the order they were written. If no
  // file was moved aside, the old one does not exist and reads as empty, which the check below
  // allows.
  for (const char* name : {"analytics.old.jsonl", "analytics.jsonl"}) {
    std::ifstream file(folder / name);
    const std::string written{std::istreambuf_iterator<char>(file), {}};
    EXPECT_TRUE(written.empty() || written.ends_with('\n')) << name;
    std::istringstream stream(written);
    for (std::string line; std::getline(stream, line);) lines.push_back(line);
  }
  std::filesystem::remove_all(folder);
  // An assertion that stops the test, because the lines are indexed next. Two lines mean that the
  // torn record is gone and has not run into the new one.
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0], before);
  EXPECT_NO_THROW(Json::Parse(lines[1])) << lines[1];
  EXPECT_THAT(lines[1], HasSubstr("after the kill"));
}

// A pad of 1,048,576 characters fills a file by itself, so with the text round it the line is
// already over the bound.
INSTANTIATE_TEST_SUITE_P(FirstLines, SdkTornAnalytics, testing::Values(std::size_t{0}, std::size_t{1} << 20));

TEST_F(SdkServices, TheAnalyticsFilesStayWithinTheirBound) {
  constexpr std::uintmax_t MaxFileBytes = 1 << 20;
  const auto folder = UseTemporaryDataFolder();
  playtest::TestVideos().hasConsent = true;
  FinishStartUp();
  // Each message has 104,857 characters. Forty of them come to 4,194,280, almost four times the
  // bound, so moving a file aside once is not enough.
  for (int i = 0; i < 40; ++i) TrackingService::LogError(std::string(MaxFileBytes / 10, 'x'));

  std::vector<std::uintmax_t> sizes;
  for (const auto& file : std::filesystem::directory_iterator(folder)) sizes.push_back(file.file_size());
  std::filesystem::remove_all(folder);
  // Directory order is unspecified, which does not matter here as both files are held to the same
  // bound.
  EXPECT_THAT(sizes, ElementsAre(testing::Le(MaxFileBytes), testing::Le(MaxFileBytes)));
}

TEST_F(SdkServices, AConfirmedOrderOfUnknownProductsLiftsTheBusyWindow) {
  FinishStartUp();
  IapService::TryPurchase("diamonds");
  game.Until("Busy Window");
  // The store confirms an order for a product the game does not know. Nothing can be granted, but
  // the window that blocks the player must still go.
  playtest::TestStore().purchaseConfirmed(Order{.productIds = {"unknown"}});
  game.UntilGone("Busy Window");
  EXPECT_THAT(game.Events(), ElementsAre());
}

TEST_F(SdkServices, AConfirmationBeforeTheStoreListedItsProductsGrantsNothingAndSaysSo) {
  playtest::TestStore().outage = LocalStore::Outage::Products;
  FinishStartUp();
  // Taking the error of the failed start-up also clears it, so the next check sees just the one
  // caused by the confirmation.
  EXPECT_EQ(test::TakeErrors().size(), 1u);

  playtest::TestStore().purchaseConfirmed(Order{.productIds = {"hero"}});
  EXPECT_THAT(test::TakeErrors(), ElementsAre(HasSubstr("Products are null. IAP not initialized.")));
  EXPECT_THAT(game.Events(), ElementsAre());
}

class SdkStore : public SdkServices, public testing::WithParamInterface<LocalStore::Outage> {};

TEST_P(SdkStore, APurchaseThatCannotStartFailsAndNoOutageStopsTheStartUp) {
  const auto folder = UseTemporaryDataFolder();
  playtest::TestVideos().hasConsent = true;
  playtest::TestStore().outage = GetParam();
  FinishStartUp();
  const bool isOpen = GetParam() == LocalStore::Outage::None;
  // A store that is out must be reported once, and `FinishStartUp` has already shown that the
  // start-up still completes.
  EXPECT_EQ(test::TakeErrors().size(), isOpen ? 0u : 1u);
  EXPECT_EQ(IapService::GetLocalizedPrice("hero"), isOpen ? "4.50" : "");

  std::vector<PurchaseFailureReason> reasons;
  EventBus<IapPurchaseFailedEvent>::Register(
      {&game, [&](const IapPurchaseFailedEvent& event) { reasons.push_back(event.Reason); }});
  // The product is unknown in every case, so an open store blames the product, and a closed one
  // blames the store. The reasons are read without a frame between, so the failure has to be
  // reported within the call.
  IapService::TryPurchase("unknown");
  EXPECT_THAT(reasons, ElementsAre(isOpen ? PurchaseFailureReason::ProductUnavailable
                                          : PurchaseFailureReason::PurchasingUnavailable));
  EXPECT_TRUE(playtest::FindVisible("Message Floater"));

  // The analytics hear of an attempt once the store is open, and of no result for a purchase that never started.
  std::ifstream file(folder / "analytics.jsonl");
  const std::string written{std::istreambuf_iterator<char>(file), {}};
  std::filesystem::remove_all(folder);
  EXPECT_EQ(written.find(R"("event":"iap_attempt")") != std::string::npos, isOpen) << written;
  EXPECT_THAT(written, testing::Not(HasSubstr(R"("event":"iap_result")")));
}

// The values come from the enum itself, so a new kind of outage is tested without a change here.
INSTANTIATE_TEST_SUITE_P(Outages, SdkStore, testing::ValuesIn(EnumValues<LocalStore::Outage>()),
                         [](const auto& info) { return EnumName(info.param); });

}  // namespace
}  // namespace sdk
