/*
 * Boots the whole game through the harness to check two things that need every service together.
 * One test swaps in a service that throws while starting and expects the program to ask for a
 * failing exit. The other reads the tracking parameters, first outside a level and then inside
 * one, by having each context fill a dictionary and comparing the names, their order and the
 * values that are predictable.
 */
#include <gmock/gmock.h>

#include "app/services/ServiceField.h"
#include "app/tracking/TrackingContexts.h"
#include "ingame/wood/WoodService.h"
#include "support/LevelCommands.h"

namespace app {
namespace {

using testing::_;
using testing::ElementsAre;
using testing::Pair;

class BrokenService final : public BaseService, public IAppService {
  void Initialize() override { throw std::runtime_error("broken"); }
};

REGISTER_TYPE(BrokenService);

// Takes an rvalue so that a context can be built in the call itself. Entries keep their order,
// which the ElementsAre checks depend on.
std::vector<std::pair<std::string, std::string>> ParametersOf(BaseTrackingContext&& context) {
  ParamDictionary parameters;
  context.AddContextParameters(parameters);
  std::vector<std::pair<std::string, std::string>> texts;
  for (const auto& [name, value] : parameters.Entries()) texts.emplace_back(name, ParamDictionary::TextOf(value));
  return texts;
}

TEST(AppStartUp, AServiceThatFailsToStartEndsTheProgram) {
  // Defined before Boot, since the game reads its list of services from this path while starting.
  Assets::Define(ServiceProvider::ServiceProviderPath, R"({"type": "ServiceProvider", "serviceContextContainers": [
      {"contextName": "IAppService", "allServices": [{"type": "BrokenService"}]}]})");
  playtest::Harness game;
  game.Boot();
  EXPECT_THROW(game.Wait(20.f), playtest::Failure);
  EXPECT_EQ(Application::RequestedExitCode(), EXIT_FAILURE);
}

TEST(TrackingContexts, DescribeTheRunningGame) {
  playtest::Harness game;
  game.Boot();
  playtest::SkipFirstSession(game);
  EXPECT_THAT(
      ParametersOf(AppTrackingContext()),
      ElementsAre(Pair("diamondCurrencyAmount", _), Pair("energyCurrencyAmount", _), Pair("coinsCurrencyAmount", _)));
  EXPECT_THAT(ParametersOf(MetaGameTrackingContext()),
              ElementsAre(Pair("maxUnlockedLevel", "0"), Pair("sessionDuration", _), Pair("totalDuration", _)));

  playtest::StartLevel(game, GameModeId::Main, 1);
  // Sets a known amount, so that the wood parameter can be compared exactly while durations match
  // anything.
  InGameServiceField<ingame::WoodService>()->SetResourceAmount(17);
  EXPECT_THAT(
      ParametersOf(InGameTrackingContext()),
      ElementsAre(Pair("levelId", "1"), Pair("gameMode", "Main"), Pair("levelDuration", _), Pair("waveNumber", _),
                  Pair("woodAmount", "17"), Pair("sessionDuration", _), Pair("totalDuration", _)));
}

}  // namespace
}  // namespace app
