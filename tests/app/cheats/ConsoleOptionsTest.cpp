/*
 * Presses each button of the developer console and checks its effect on the running game. Two
 * tables describe the buttons: what to type into the console's fields first, how to measure the
 * effect, and the expected result. Press works through a table in order, and the rows build on one
 * another, so moving a row can break those after it. The first table runs in the menus, the second
 * in a level. At the end the names pressed are compared with the names offered, so a new console
 * button without a row fails the test.
 */
#include <gtest/gtest.h>

#include "app/items/ItemService.h"
#include "app/level/LevelExtensions.h"
#include "app/wallet/WalletExtensions.h"
#include "engine/render/RingRenderer.h"
#include "engine/ui/Widget.h"
#include "ingame/buildings/BuildingSpots.h"
#include "ingame/hero/HeroController.h"
#include "ingame/units/UnitHealthController.h"
#include "ingame/units/UnitService.h"
#include "ingame/wave_rewards/WaveRewardService.h"
#include "ingame/wood/WoodService.h"
#include "sdk/console/DeveloperConsole.h"
#include "sdk/events/EventListener.h"
#include "sdk/time/TimeConfig.h"
#include "sdk/time/TimeService.h"
#include "support/Battlefield.h"
#include "support/Inspection.h"
#include "support/LevelCommands.h"
#include "support/Testing.h"

namespace app {
namespace {

using ingame::UnitController;
using playtest::Harness;

// Returns a copy, but the pointers and callbacks inside it still reach the console's own values.
// An unknown name is recorded as a failure and gives an empty option, on which the callers'
// std::get may then throw.
ConsoleOption Option(std::string_view name) {
  for (ConsoleOption& option : DeveloperConsole::Options()) {
    if (option.name == name) return option;
  }
  ADD_FAILURE() << "No option " << name;
  return {};
}

// T has to be the exact type behind the field, or std::get throws. That is why callers pass a
// std::string and not a literal, and 3.f rather than 3.
template <class T>
void Type(std::string_view name, T value) {
  *std::get<T*>(Option(name).control) = std::move(value);
}

// Matches by the beginning of a name, so an entry that carries further text after the id is still
// found; the first match wins.
void Choose(std::string_view name, std::string_view entry) {
  const ConsoleOption::Choice choice = std::get<ConsoleOption::Choice>(Option(name).control);
  const auto found =
      std::ranges::find_if(choice.names, [entry](const std::string& it) { return it.starts_with(entry); });
  // An ASSERT only leaves this function. The caller goes on, with the earlier choice still set.
  ASSERT_NE(found, choice.names.end()) << entry;
  *choice.index = static_cast<int>(found - choice.names.begin());
}

/// A button of the console, what is typed before it is pressed, and what it changes: to a value, or by an amount.
struct Button {
  std::string name;
  std::function<void(Harness&)> type;
  std::function<int()> measure;
  // Either the value expected after the press or, with isChange set, the difference from the value
  // measured before it.
  int result;
  bool isChange = false;
  bool takesTime = false;  ///< Like a video, which is watched to its end.
};

const InGameServiceField<ingame::UnitService> units;

UnitController& Hero() { return *units->TryGetHero(); }
int HeroHealth() { return Hero().HealthController().CurrentHealth(); }
// Heals first, so that the current health equals the maximum. A raised maximum can then be read as
// a change in health.
int FullHeroHealth() {
  Hero().HealthController().HealToMax();
  return HeroHealth();
}
// Units that are dead but still listed as active are left out.
int LiveMonsters() {
  return static_cast<int>(std::ranges::count_if(units->AllActiveUnits(), [](const UnitController* unit) {
    return unit->Faction() == Faction::Monsters && unit->IsAlive();
  }));
}
int Wood() { return InGameServiceField<ingame::WoodService>()->CurrentResourceAmount(); }
int Shown(std::string_view name) { return playtest::FindVisible(name) ? 1 : 0; }
int OffersShown() { return InGameServiceField<ingame::WaveRewardService>()->IsOfferScreenActive() ? 1 : 0; }
// Counts only rings that are enabled on towers in play, so 0 can mean hidden rings or no tower at
// all. The row that shows the rings therefore builds a tower first.
int ShownRangeRings() {
  int shown = 0;
  for (const UnitController* tower : units->GetActiveUnitsWithId("Varnel Tower 1")) {
    for (const RingRenderer* ring : tower->GetGameObject().GetComponentsInChildren<RingRenderer>())
      shown += ring->IsEnabled();
  }
  return shown;
}
// Ticks are units of 100 nanoseconds, so 600,000,000 of them make a minute, and three added hours
// read as 180.
int UtcMinutes() { return static_cast<int>(TimeService::GetUtcTime().Ticks() / 600'000'000); }
int SecondsToMidnight() {
  const DateTime now = TimeService::GetUtcTime();
  // The difference is in ticks, and 1e7 of them make a second. Rounding absorbs the short time
  // that passes between the press and the measurement: 599.98 seconds still counts as 600.
  return static_cast<int>(std::lround((now.Date() + std::chrono::days{1} - now).count() / 1e7));
}
std::vector<std::string> CrowPets() { return AppServiceField<ItemService>()->TryGetGuidsByItemType("Crow_Pet"); }

/// Whether a line with that text was logged since it was last asked.
std::function<int()> Logged(std::string text) {
  return [text] {
    // These statics belong to the one lambda in this function, so all the measures that Logged
    // returns share one list and one log listener, which is added on the first call.
    static std::vector<std::string> lines;
    static const bool listening =
        (Log::Written().Add([](LogLevel, const std::string& line) { lines.push_back(line); }), true);
    (void)listening;
    // Asking empties the list whether or not the text was found. The measurement before a press
    // thus throws away older lines, and only what the press itself logs can count afterwards.
    return std::ranges::any_of(std::exchange(lines, {}),
                               [&text](const std::string& line) { return line.find(text) != std::string::npos; })
               ? 1
               : 0;
  };
}

/// The last way a level ended.
LevelState levelEnd = LevelState::Playing;

/// 1 once the HUD has faded in, 0 while it is hidden, and -1 in between.
int HudAlpha() {
  // The values in between become -1, so a fade still in progress can be mistaken for neither end.
  const float alpha = playtest::FindAll("HUD").front()->GetComponent<CanvasGroup>()->Alpha();
  return alpha == 1.f ? 1 : alpha == 0.f ? 0 : -1;
}

std::function<int()> Currency(std::string walletId) {
  return [walletId] { return WalletExtensions::GetCurrencyAmount(walletId); };
}

// Captures by value, because the function is run long after the row that created it has been
// built.
std::function<void(Harness&)> Typing(std::string name, int value) {
  return [name, value](Harness&) { Type(name, value); };
}

std::function<void(Harness&)> Wallet(std::string walletId, int amount) {
  return [walletId, amount](Harness&) {
    Type("WalletId", walletId);
    Type("WalletAmount", amount);
  };
}

// Looks up the hero only when it runs, since the table is built before any row is pressed and the
// console's unit list is matched by id.
std::function<void(Harness&)> OnHero(int amount) {
  return [amount](Harness&) {
    Choose("Unit", Hero().BaseConfig().UnitId());
    Type("Amount", amount);
  };
}

const auto nothing = [](Harness&) {};

/// The options that want no level, then those that do; the last two leave it.
std::vector<Button> MetaGameButtons() {
  // The order carries state. Coins are set to 77 and then to 3, which checks both directions;
  // adding 25 gives 28 and spending 20 leaves 8. GainItem must come before EquipeItem, whose
  // typing and measuring both take the first pet owned and would have none to take otherwise.
  return {
      {"TestErrorLog", nothing, [] { return static_cast<int>(test::TakeErrors().size()); }, 1},
      {"SetCoins", Typing("AmountToSet", 77), Currency("Coins"), 77},
      {"SetCoins", Typing("AmountToSet", 3), Currency("Coins"), 3},
      {"SetDiamonds", Typing("AmountToSet", 41), Currency("Diamonds"), 41},
      {"SetEnergy", Typing("AmountToSet", 9), Currency("Energy"), 9},
      {"SetBowUpgradeCurrency", Typing("AmountToSet", 11), Currency("UpgradeCurrency Bow"), 11},
      {"SetCapeUpgradeCurrency", Typing("AmountToSet", 12), Currency("UpgradeCurrency Cape"), 12},
      {"SetHammerUpgradeCurrency", Typing("AmountToSet", 13), Currency("UpgradeCurrency Hammer"), 13},
      {"SetRingUpgradeCurrency", Typing("AmountToSet", 14), Currency("UpgradeCurrency Ring"), 14},
      {"SetHelmetUpgradeCurrency", Typing("AmountToSet", 15), Currency("UpgradeCurrency Helmet"), 15},
      {"SetPetUpgradeCurrency", Typing("AmountToSet", 16), Currency("UpgradeCurrency Pet"), 16},
      {"AddCurrency", Wallet("Coins", 25), Currency("Coins"), 25, true},
      {"SpendCurrency", Wallet("Coins", 20), Currency("Coins"), -20, true},
      {"GainItem",
       [](Harness&) {
         Type("ItemId", std::string("Crow_Pet"));
         Type("Rarity", 0);
       },
       [] { return static_cast<int>(CrowPets().size()); }, 1, true},
      {"EquipeItem", [](Harness&) { Type("ItemGuid", CrowPets().front()); },
       [] { return AppServiceField<ItemService>()->IsItemEquipped(CrowPets().front()) ? 1 : 0; }, 1},
      {"ToggleTimeDebugger", nothing, [] { return ConfigLoader::Load<TimeConfig>().timeCheatsEnabled ? 1 : 0; }, 1},
      {"AddTime",
       [](Harness&) {
         Choose("UnitOfTime", "Hour");
         Type("ValueToAdd", 3);
       },
       UtcMinutes, 180, true},
      {"SetTimeBeforeNextDay", Typing("SecondsBeforeNextDay", 600), SecondsToMidnight, 600},
      {"PrintPurchasedProducts", nothing, Logged("purchased product count: 0"), 1},
      {"PrintAllSavedValues", nothing, Logged("Key: Tutorial_first-steps"), 1},
      {"ShowRewardedAd", nothing, Logged("RV Success"), 1, false, true},
      {"RequestRating", nothing, [] { return Shown("Rate"); }, 1},
  };
}

std::vector<Button> LevelButtons() {
  // Puts up the tower that the range rings belong to. It turns on instant building, provides wood
  // and stands the hero on the spot until the tower is in play, then moves the hero 4 units away
  // and lets half a second pass.
  const auto build = [](Harness& game) {
    Type("InstantBuildActive", true);
    const auto& spot = playtest::SpotOf("Varnel Tower 1");
    InGameServiceField<ingame::WoodService>()->SetResourceAmount(500);
    Hero().GetTransform().SetPosition(spot.Position());
    ASSERT_TRUE(game.WaitFor([] { return !units->GetActiveUnitsWithId("Varnel Tower 1").empty(); }, 0.5f));
    Hero().GetTransform().SetPosition(spot.Position() + Vec2(0.f, -4.f));
    game.Wait(0.5f);
  };
  // The condition does the work: each check takes an offered reward and then asks whether the
  // screen has closed, so several offers in a row are handled too.
  const auto takeReward = [](Harness& game) {
    ASSERT_TRUE(game.WaitFor([&game] {
      playtest::TakeOfferedReward(game);
      return !OffersShown();
    }));
  };
  // Read through levelEnd, which the listener in the test fills, because the result has to be
  // known after the level is over.
  const auto levelState = [] { return static_cast<int>(levelEnd); };
  // Rows rely on what earlier ones left. Health goes from 30 to 20 after the damage and to 24
  // after the healing, then to 100 percent. The interface is hidden by the first toggle and shown
  // by the second. Offers are closed before a forced one is requested and again before losing.
  // Losing ends the level, so the Win row starts another.
  return {
      {"SetResource", Typing("ResourceAmount", 60), Wood, 60},
      {"AddResource", Typing("ResourceAmount", 15), Wood, 15, true},
      {"SpawnMonster",
       [](Harness&) { Type("MonsterConfigNameToSpawn", playtest::UnitConfigOf("Goblin Melee").Name()); }, LiveMonsters,
       1, true},
      {"KillAllMonsters",
       [](Harness&) {
         playtest::SpawnMonster(playtest::UnitConfigOf("Goblin Melee"), Hero().Position() + Vec2(2.f));
         // One monster is left from the SpawnMonster row and one was just added, so the button has
         // to remove more than one.
         ASSERT_EQ(LiveMonsters(), 2);
       },
       LiveMonsters, 0},
      {"ShowDebugView", nothing, [] { return Shown("Debug Wave"); }, 1},
      {"HideDebugView", nothing, [] { return Shown("Debug Wave"); }, 0},
      {"ToggleGameplayUi", [](Harness& game) { ASSERT_TRUE(game.WaitFor([] { return HudAlpha() == 1; })); }, HudAlpha,
       0},
      {"ToggleGameplayUi", nothing, HudAlpha, 1},
      {"ShowMediationDebugger", nothing, Logged("Test videos: fill"), 1},
      {"SetHealth", OnHero(30), HeroHealth, 30},
      {"TakeDamage", OnHero(10), HeroHealth, -10, true},
      {"Heal", OnHero(4), HeroHealth, 4, true},
      {"HealMax", OnHero(0), [] { return Hero().HealthController().CurrentHealthPercentInt(); }, 100},
      {"UpgradeMaxHealthByAmount", OnHero(50), FullHeroHealth, 50, true},
      {"ShowAllRangeCircles", build, ShownRangeRings, 1},
      {"HideAllRangeCircles", nothing, ShownRangeRings, 0},
      {"ShowWaveRewardScreen", nothing, OffersShown, 1},
      {"ShowForcedWaveReward", takeReward, OffersShown, 1},
      {"Lose", takeReward, levelState, static_cast<int>(LevelState::LevelFailed)},
      {"Win", [](Harness& game) { playtest::StartLevel(game, GameModeId::Main, 0); }, levelState,
       static_cast<int>(LevelState::LevelWon)},
  };
}

// Runs the rows in order and notes each name. For every row it types, measures, presses, gives the
// game a step and measures again until the expected value appears or the time is up.
void Press(Harness& game, const std::vector<Button>& buttons, std::set<std::string>& pressed) {
  for (const Button& button : buttons) {
    SCOPED_TRACE(button.name);
    pressed.insert(button.name);
    button.type(game);
    // Measured after typing, because typing may itself alter the game, as when it spawns a monster
    // or builds a tower. For logs and errors this call also clears what was there.
    const int before = button.measure();
    std::get<Callback<>>(Option(button.name).control)();
    // For example, 3 coins before AddCurrency and a change of 25 make 28, while SetCoins expects
    // its 77 whatever was there before.
    const int expected = button.isChange ? before + button.result : button.result;
    // Holds the latest measurement from the waiting condition. If the wait runs out, the
    // comparison below can still report the actual value, and measures that empty a log are not
    // asked again.
    int after = before;
    game.Step();
    (void)game.WaitFor([&] { return (after = button.measure()) == expected; }, button.takesTime ? 10.f : 0.f);
    EXPECT_EQ(after, expected);
  }
}

TEST(ConsoleOptions, EachButtonDoesWhatItSays) {
  Harness game;
  game.Boot({.content = {"tests/fixtures/battle"}, .cheats = true});
  playtest::SkipFirstSession(game);
  // Kept in a local for the whole test, as both the Lose and Win rows need the listener. Only
  // resolved states are stored, so starting the next level does not overwrite the result.
  const auto levelEnds = MakeShared<EventListener<LevelStateChangedEvent>>();
  levelEnds->Listen(Callback<const LevelStateChangedEvent&>::Unowned([](const LevelStateChangedEvent& event) {
    if (event.IsLevelResolved()) levelEnd = event.LevelState;
  }));
  std::set<std::string> pressed;
  Press(game, MetaGameButtons(), pressed);

  playtest::StartLevel(game, GameModeId::Main, 0);
  // Collected inside the level, once the level's own buttons are on offer beside the general ones.
  // Value fields are left out since they cannot be pressed.
  std::set<std::string> offered;
  for (const ConsoleOption& option : DeveloperConsole::Options()) {
    if (std::holds_alternative<Callback<>>(option.control)) offered.insert(option.name);
  }
  // The scales are typed into the console's fields first, and holding the matching key must then
  // apply exactly that number.
  for (const auto& [input, key, scale] :
       {std::tuple{"FastForwardTimeScale", Key::F, 3.f}, std::tuple{"SlowMoTimeScale", Key::LeftShift, 0.25f}}) {
    SCOPED_TRACE(input);
    Type(input, scale);
    Input::FeedKey(key, true);
    game.Wait(0.1f);
    EXPECT_EQ(Time::Scale(), scale);
    Input::FeedKey(key, false);
    game.Wait(0.1f);
  }
  Press(game, LevelButtons(), pressed);
  // Fails in both directions: for an offered button that no row presses, and for a pressed one
  // that is not offered in a level.
  EXPECT_EQ(pressed, offered);
}

}  // namespace
}  // namespace app
