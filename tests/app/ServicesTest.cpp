/*
 * Runs in-game services from small JSON configs and checks the order in which they start and stop,
 * and the errors reported when one is used at the wrong time. The little services append lines to
 * a shared history as they start and stop, and a ready event adds its context's type name, so one
 * list shows the order of everything. Each test passes its assets to Start, then compares the
 * history or the reported errors with what it expects. Taking either one empties it, so a later
 * expectation sees only what came after.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "app/services/AsyncService.h"
#include "app/services/ServiceField.h"
#include "app/services/ServiceManagers.h"
#include "sdk/events/EventBus.h"
#include "support/Services.h"
#include "support/Testing.h"

namespace app {
namespace {

using Lines = std::vector<std::string>;

Lines history;

class NotingService final : public BaseService, public IInGameService {
 public:
  using BaseService::OnInitialized;

 private:
  // Runs even when slow is set, so a start line means that initialization began, not that it was
  // completed.
  void Initialize() override { history.push_back("start " + Name()); }
  void Dispose() override { history.push_back("stop " + Name()); }
  // With slow set, the service stays waiting until OnInitialized is called from outside, which is
  // why that method is made public above.
  bool AutoCompleteInitialization() const override { return !slow; }

  bool slow = false;

  FIELDS_WITH(BaseService, slow)
};

/// Uses a NotingService as it starts.
class AskingService final : public BaseService, public IInGameService {
  void Initialize() override { history.push_back("asks " + _noted->Name()); }

  InGameServiceField<NotingService> _noted;
};
ASKS_AT_START(AskingService, NotingService);

/// Uses one too, but says nothing of it.
class SilentlyAskingService final : public BaseService, public IInGameService {
  void Initialize() override { history.push_back("asks " + _noted->Name()); }

  InGameServiceField<NotingService> _noted;
};

class StuckService final : public AsyncService, public IInGameService {
  // Nothing here completes the service, so only this limit of one second lets its dependents go
  // on.
  float TimeOutSeconds() const override { return 1.f; }
};

REGISTER_TYPE(NotingService, AskingService, SilentlyAskingService, StuckService);

class ServicesTest : public testing::Test {
 protected:
  static void Start(const std::string& assets) {
    // The argument is the inside of a JSON object, and an entry that names no type becomes a
    // NotingService.
    Assets::Define("config/test", R"({"defaults": {"type": "NotingService"}, "assets": {)" + assets + "}}");
    // Registered before the services start, because those that complete at once raise the event
    // during StartServices.
    EventBus<AllServicesReadyEvent>::Register(
        [](const AllServicesReadyEvent& event) { history.push_back(event.ContextTypeName); });
    test::StartServices({.inGame = {"config/test/*"}});
  }

  static Lines TakeHistory() { return std::exchange(history, {}); }
  static void Stop() { ServiceProvider::Instance().DisposeServices<IInGameService>(); }
};

TEST_F(ServicesTest, StartAfterTheirDependenciesAndStopInListOrder) {
  Start(R"("a": {"dependencies": ["./b", "./c"]}, "b": {}, "c": {}, "d": {})");
  // The list is walked from a, whose dependencies b and c go first; d follows, and the event comes
  // last.
  const Lines start{"start b", "start c", "start a", "start d", "IInGameService"};
  // Stopping follows the plain list order, so a stops before the b and c it depends on.
  const Lines stop{"stop a", "stop b", "stop c", "stop d"};
  EXPECT_EQ(TakeHistory(), start);
  Stop();
  EXPECT_EQ(TakeHistory(), stop);

  // The same services start a second time here, now through a manager object whose destruction
  // stops them.
  GameObject& manager = test::Spawn(R"({"InGameServiceManager": {}})");
  EXPECT_EQ(TakeHistory(), start);
  DestroyNow(&manager);
  EXPECT_EQ(TakeHistory(), stop);
}

TEST_F(ServicesTest, OneThatWaitsWhenItsContextEndsIsNeitherStoppedNorStartedLater) {
  Start(R"("a": {"dependencies": ["./b"]}, "b": {"slow": true})");
  Stop();
  // Completes b by hand after its context has ended; a must not start now, nor the ready event
  // follow.
  Assets::Load<NotingService>("config/test/b").OnInitialized();
  EXPECT_EQ(TakeHistory(), Lines{"start b"});
}

TEST_F(ServicesTest, AnAsyncOneCountsAsStartedOnceItsTimeIsUp) {
  Start(R"("a": {"dependencies": ["./b"]}, "b": {"type": "StuckService"})");
  test::RunSeconds(0.9f);
  EXPECT_EQ(TakeHistory(), Lines{});
  // Brings the total to about 1.1 seconds, past the limit of 1, so a starts although b never
  // completed.
  test::RunSeconds(0.2f);
  EXPECT_EQ(TakeHistory(), (Lines{"start a", "IInGameService"}));
}

TEST_F(ServicesTest, AFieldReportsAStoppedServiceOnceAndAMissingOneEveryTime) {
  Start(R"("a": {})");
  Stop();
  const InGameServiceField<NotingService> stopped;
  EXPECT_FALSE(stopped.IsInitialized());
  // The stopped service can still be reached through the field; two uses give one error.
  EXPECT_EQ(stopped->Name(), "a");
  EXPECT_EQ(stopped->Name(), "a");
  EXPECT_EQ(test::TakeErrors().size(), 1u);

  const InGameServiceField<StuckService> missing;
  // No StuckService is configured, so Value gives null and the arrow throws, each with its own
  // error.
  EXPECT_EQ(missing.Value(), nullptr);
  EXPECT_ANY_THROW(missing->Name());
  EXPECT_EQ(test::TakeErrors().size(), 2u);
}

TEST_F(ServicesTest, OneThatUsesAnotherAsItStartsNamesTheDependencyItLacks) {
  Start(R"("a": {"type": "AskingService"}, "b": {}, "c": {"type": "AskingService", "dependencies": ["./b"]})");
  // The first line comes from a, which reaches b before b has started and causes the one error; c
  // waits for b and causes none.
  EXPECT_EQ(TakeHistory(), (Lines{"asks b", "start b", "asks b", "IInGameService"}));
  EXPECT_THAT(test::TakeErrors(),
              testing::ElementsAre(testing::HasSubstr("AskingService asks for NotingService as it starts, before "
                                                      "NotingService has started: config/test/a needs config/test/b "
                                                      "in its dependencies")));
}

TEST_F(ServicesTest, OneThatUsesAnotherAsItStartsWithoutDeclaringItIsNamed) {
  Start(R"("a": {}, "b": {"type": "SilentlyAskingService", "dependencies": ["./a"]})");
  EXPECT_EQ(TakeHistory(), (Lines{"start a", "asks a", "IInGameService"}));
  // The order is right here, yet the missing declaration is an error by itself.
  EXPECT_THAT(test::TakeErrors(), testing::ElementsAre(testing::HasSubstr(
                                      "SilentlyAskingService asks for NotingService as it starts, which no "
                                      "ASKS_AT_START declares")));
}

// Services that come before in the list have started too, but only the dependencies, followed through theirs, are
// sure to have.
TEST_F(ServicesTest, DependenciesThatLeaveOutWhatTheServiceAsksForAsItStartsAreRefusedWhereTheyAreWritten) {
  // Here a passes because m leads to b. Both x and y fail: x names nothing, and n leads nowhere,
  // even though b stands earlier in the list.
  Start(R"("a": {"type": "AskingService", "dependencies": ["./m"]}, "b": {},
           "m": {"type": "StuckService", "dependencies": ["./b"]}, "n": {"type": "StuckService"},
           "x": {"type": "AskingService"}, "y": {"type": "AskingService", "dependencies": ["./n"]})");
  TakeHistory();
  // Check gathers both faults into one exception, joined by a semicolon, instead of ending at the
  // first.
  EXPECT_THAT([] { ServiceProvider::Instance().Check(); },
              testing::ThrowsMessage<engine::ContentError>(testing::StrEq(
                  "config/test.json: x: dependencies: AskingService asks for config/test/b as it starts, so each must "
                  "be named here or in the dependencies of one named here; config/test.json: y: dependencies: "
                  "AskingService asks for config/test/b as it starts, so each must be named here or in the "
                  "dependencies of one named here")));
}

}  // namespace
}  // namespace app
