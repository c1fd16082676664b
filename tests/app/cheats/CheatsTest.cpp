/*
 * Boots the game with and without the cheat switch and checks that the developer console's buttons
 * can be pressed in the menus and in a level without breaking the game. Effects are checked for
 * only a few cheats here; for the rest, surviving the press and one game step is the test. Without
 * the switch no option may be offered and the time keys must do nothing.
 */
#include <gtest/gtest.h>

#include "app/cheats/Cheats.h"
#include "app/wallet/WalletExtensions.h"
#include "sdk/console/DeveloperConsole.h"
#include "support/Inspection.h"
#include "support/LevelCommands.h"
#include "support/Testing.h"

namespace app {
namespace {

void PressEveryButtonBut(playtest::Harness& game, const std::set<std::string>& spared) {
  for (const ConsoleOption& option : DeveloperConsole::Options()) {
    const auto* action = std::get_if<Callback<>>(&option.control);
    // Options that hold a value instead of an action are skipped, as are the categories whose
    // names end in " Cheats".
    if (!action || option.category.ends_with(" Cheats") || spared.contains(option.name)) continue;
    (*action)();
    game.Step();
  }
}

float TimeScaleWhileHolding(playtest::Harness& game, Key key) {
  Input::FeedKey(key, true);
  game.Wait(0.1f);
  const float scale = Time::Scale();
  Input::FeedKey(key, false);
  game.Wait(0.1f);
  // Releasing the key must restore normal speed, so each use also leaves the game ready for the
  // next check.
  EXPECT_EQ(Time::Scale(), 1.f);
  return scale;
}

TEST(CheatsTest, EveryOptionIsSafeBeforeAndInsideALevel) {
  playtest::Harness game;
  game.Boot({.cheats = true});
  playtest::SkipFirstSession(game);
  PressEveryButtonBut(game, {"TestErrorLog", "EquipeItem"});

  // Goes up to 80 and then down to 50, since setting a balance has to work in both directions.
  for (const int coins : {80, 50}) {
    Cheats::SetCurrency("Coins", coins);
    EXPECT_EQ(WalletExtensions::GetCurrencyAmount("Coins"), coins);
  }

  playtest::StartLevel(game, GameModeId::Main, 0);
  EXPECT_GT(TimeScaleWhileHolding(game, Key::F), 1.f);
  EXPECT_LT(TimeScaleWhileHolding(game, Key::LeftShift), 1.f);
  Cheats::EnableDebugView(true);
  game.Step();
  EXPECT_EQ(playtest::ShownText(playtest::GetVisible("Debug Wave")), "Wave: 0");

  // Win and Lose are spared because either would end the level while other buttons are still to be
  // pressed.
  PressEveryButtonBut(game, {"TestErrorLog", "EquipeItem", "Win", "Lose"});
  Cheats::Win();
  game.UntilEvent("ProgressLevelEvent");
  EXPECT_TRUE(game.WaitFor([] { return Scenes::Find("Metagame Scene") != nullptr; }));
}

TEST(CheatsTest, NothingIsOfferedWithoutTheSwitch) {
  playtest::Harness game;
  game.Boot();
  playtest::StartLevel(game, GameModeId::Main, 0);
  EXPECT_TRUE(DeveloperConsole::Options().empty());
  EXPECT_EQ(TimeScaleWhileHolding(game, Key::F), 1.f);
}

}  // namespace
}  // namespace app
