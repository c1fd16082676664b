/*
 * Exercises the windows of the menus in a running game: how they open, stack and close, and what
 * some of them show. The fixture boots once per test and notes each opening and closing as a
 * signed name, so a test can compare the exact order of events. Tests open windows by request, by
 * menu tab or by tap, then ask the window service which one is active. Pushing lays a window over
 * the others, while a change closes those that are open first.
 */
#include <gtest/gtest.h>

#include "app/energy/EnergyService.h"
#include "app/gain_tiles/GainedTileController.h"
#include "app/heroes/HeroSelectionService.h"
#include "app/items/ItemService.h"
#include "app/level/LevelExtensions.h"
#include "app/wallet/WalletExtensions.h"
#include "app/windows/Events.h"
#include "engine/render/Camera.h"
#include "engine/render/Puppet.h"
#include "engine/ui/Controls.h"
#include "engine/ui/ScrollView.h"
#include "metagame/buy_buttons/BuyButtons.h"
#include "metagame/level_result/ResultPanels.h"
#include "metagame/main_menu/MainMenuControllers.h"
#include "metagame/windows/BaseWindow.h"
#include "metagame/windows/MetaGameWindowsService.h"
#include "metagame/world_map/LevelDots.h"
#include "metagame/world_map/WorldMapController.h"
#include "support/Inspection.h"
#include "support/LevelCommands.h"
#include "support/Navigation.h"
#include "support/Testing.h"

namespace metagame {
namespace {

using Steps = std::vector<std::string>;

// Also an Object, so that it can be named as the owner of the handlers it registers.
class MetaGame : public testing::Test, public Object {
 protected:
  MetaGame() {
    game.Boot();
    playtest::SkipFirstSession(game);
    game.Wait(1.f);
    // Registered after the boot and the wait, so the steps begin empty and the opening of the map
    // is not among them.
    EventBus<WindowOpenedEvent>::Register({this, [this](const WindowOpenedEvent& e) { Note("+", e.WindowId); }});
    EventBus<WindowClosedEvent>::Register({this, [this](const WindowClosedEvent& e) { Note("-", e.WindowId); }});
  }

  void Note(const char* sign, WindowID id) { steps.push_back(sign + EnumName(id)); }
  // Hands over the steps and leaves the list empty, so each check covers just what happened since
  // the last one.
  Steps TakeSteps() { return std::exchange(steps, {}); }
  static void Push(WindowID id) { WindowExtensions::Open(WindowData(id, RequestType::Push)); }

  // Pays into the wallet first and then opens the window with the matching tile, one tile for each
  // call.
  static void Gain(int coins) {
    WalletExtensions::GainCurrencyRequest("Coins", coins);
    WindowExtensions::Open(GainedWindowData(WindowID::GainedWindow, RequestType::Push,
                                            {{GainedWindowElementType::BaseCurrency, "Coins", coins}}));
  }

  GameObject& Gained() { return windows->GetOrInstantiateWindow(WindowID::GainedWindow)->GetGameObject(); }
  // Counts tiles even while the window is inactive, which the true asks for.
  std::size_t TileCount() { return Gained().GetComponentInChildren<GainedTilesPanel>(true)->Tiles().size(); }
  // Calls the button's handler directly, so it works without the button being on the screen or
  // able to take a tap.
  void Collect() { Gained().GetTransform().Find("Collect")->GetComponent<Button>()->OnClick()(); }

  playtest::Harness game;
  MetaGameServiceField<MetaGameWindowsService> windows;
  Steps steps;
};

/// A request for the window as the game makes it: those that show an item, a building or a level are opened for one.
WindowRequest RequestFor(WindowID id, const std::string& item) {
  constexpr auto Push = RequestType::Push;
  switch (id) {
    case WindowID::ItemDetailsScreen:
    case WindowID::ItemRecycleScreen:
    case WindowID::ItemApplyFuse: return std::make_shared<ItemGuidWindowData>(id, Push, item);
    case WindowID::UpgradeDetailsWindow: return std::make_shared<UpgradeDetailData>(id, Push, "Varnel Tower 1");
    case WindowID::UnlockBuilding: return std::make_shared<UnlockBuildingWindowData>(id, Push, "Cannon Tower 1");
    case WindowID::DeckOverviewScreen: return std::make_shared<DeckOverviewWindowData>(id, Push, GameModeId::Main, 0);
    default: return std::make_shared<WindowData>(id, Push);
  }
}

TEST_F(MetaGame, EveryWindowIsLeftByATapBackToTheMapAndEveryPopUpByATapBeside) {
  const std::string item = AppServiceField<ItemService>()->CreateAndSaveItemOfType("Frost_Bow", 3, 0);
  for (const WindowID id : EnumValues<WindowID>()) {
    // Neither a real window nor the map is walked through: the first has no template to find, and
    // the second is where each round begins and ends.
    if (id == WindowID::None) continue;
    ASSERT_NE(windows->GetOrInstantiateWindow(id), nullptr) << "No template has the window " << EnumName(id);
    if (id == WindowID::Map) continue;

    // A tab's window is opened by its tab, and any other over the map.
    const auto tabs = Scenes::FindComponents<MainMenuButtonController>();
    const auto tab = std::ranges::find(tabs, id, &MainMenuButtonController::WindowId);
    // A window with a tab is entered through the menu, which changes windows; the others are
    // pushed with the data they need.
    if (tab != tabs.end()) {
      MainMenuExtensions::SelectMainMenuAndOpenWindow((*tab)->ButtonType());
    } else {
      WindowExtensions::Open(RequestFor(id, item));
    }
    game.Wait(1.f);
    EXPECT_EQ(windows->ActiveWindowId(), id);
    // A way out may lead to the window beneath, as the heroes' to the inventory's.
    for (int step = 0; step < 3 && windows->ActiveWindowId() != WindowID::Map; ++step) {
      // Turns the thrown failure into one that names the window. The assertion after the loop then
      // ends the test, as later rounds rely on starting from the map.
      try {
        playtest::Navigation::Leave(game);
      } catch (const playtest::Failure& failure) {
        ADD_FAILURE() << EnumName(id) << ": " << failure.what();
        break;
      }
    }
    ASSERT_EQ(windows->ActiveWindowId(), WindowID::Map) << "after " << EnumName(id);

    // A pop-up is closed by a tap beside its frame too, on the dimmed screen.
    const auto* dimmer = windows->GetOrInstantiateWindow(id)->GetComponentInChildren<BackgroundAsCloseButton>(true);
    // Windows without a dimmed background are not pop-ups, and the rest of the round does not
    // apply to them.
    if (!dimmer) continue;
    WindowExtensions::Open(RequestFor(id, item));
    game.Wait(1.f);
    const Rect screen = playtest::ScreenBounds(dimmer->GetGameObject());
    // Four pixels in from the left edge at half height: on the dimmed background but beside the
    // centred frame.
    game.TapAt({screen.min.x + 4.f, screen.Center().y});
    game.Wait(1.f);
    ASSERT_EQ(windows->ActiveWindowId(), WindowID::Map) << "after a tap beside " << EnumName(id);
  }
}

TEST_F(MetaGame, WindowsStackAndAChangeClosesThemAllFromTheTop) {
  Push(WindowID::Settings);
  Push(WindowID::Settings);
  Push(WindowID::GetMoreEnergy);
  // The second request for the same window opens nothing. The two that are open lie one above the
  // other, and the upper one has sorting order 2.
  EXPECT_EQ(TakeSteps(), (Steps{"+Settings", "+GetMoreEnergy"}));
  EXPECT_EQ(windows->GetOrInstantiateWindow(WindowID::GetMoreEnergy)->OrderingCanvas().SortingOrder(), 2);

  MainMenuExtensions::SelectMainMenuAndOpenWindow(MainMenuButton::Hero);
  // Closing runs from the top of the stack down to the map, and the new window opens after all of
  // them are gone.
  EXPECT_EQ(TakeSteps(), (Steps{"-GetMoreEnergy", "-Settings", "-Map", "+EquipHeroScreen"}));

  WindowExtensions::Close();
  // With nothing beneath it, the last window gives way to the map.
  EXPECT_EQ(TakeSteps(), (Steps{"-EquipHeroScreen", "+Map"}));
}

TEST_F(MetaGame, AWindowPushedDuringAChangeIsNotLeftOpen) {
  // The handler asks for another window in the middle of the change, while the stack is being
  // closed. That window must not survive under or over the hero screen.
  EventBus<WindowClosedEvent>::Register([](const WindowClosedEvent& event) {
    if (event.WindowId == WindowID::Settings) Push(WindowID::GetMoreEnergy);
  });
  Push(WindowID::Settings);
  MainMenuExtensions::SelectMainMenuAndOpenWindow(MainMenuButton::Hero);
  EXPECT_FALSE(windows->GetOrInstantiateWindow(WindowID::GetMoreEnergy)->IsOpen());
  EXPECT_EQ(windows->ActiveWindowId(), WindowID::EquipHeroScreen);
}

TEST_F(MetaGame, AWindowThatGoesWithTheSceneReleasesItsHandlersWithoutAnEvent) {
  Signal<>& countdown = AppServiceField<EnergyService>()->OnEnergyGenerateSecond();
  countdown.Clear();  // The service listens to it too.
  Push(WindowID::GetMoreEnergy);
  // With the service's own listener removed, a filled signal can mean just the window's handler.
  // The same reasoning makes the empty signal after the scene change meaningful.
  EXPECT_FALSE(countdown.IsEmpty());

  playtest::StartLevel(game, GameModeId::Main, 0);
  EXPECT_TRUE(countdown.IsEmpty());
  // The opening is the one step noted: the window went with its scene, and no closing event was
  // sent.
  EXPECT_EQ(TakeSteps(), (Steps{"+GetMoreEnergy"}));
}

TEST_F(MetaGame, TheSelectedHeroStandsOnTheMapAndInTheWindows) {
  HeroSelectionExtension::TryUnlockHero("Fayla");
  ASSERT_TRUE(HeroSelectionExtension::TrySelectHero("Fayla"));
  Push(WindowID::LevelResult);
  Push(WindowID::ResumeGameWindow);
  game.Wait(0.1f);

  const Sprite* art = HeroSelectionExtension::GetCurrentHeroSelection()->CardImage();
  // One puppet on the map and one in each of the two pushed windows carry the selected hero's
  // picture.
  EXPECT_EQ(std::ranges::count(Scenes::FindComponents<Puppet>(), art, &Puppet::Art), 3);
}

TEST_F(MetaGame, GainsShareAWindowAndNeitherLoseNorKeepTiles) {
  Gain(100);
  Gain(200);
  // The second gain joins the window that is already open, so both tiles are in one panel.
  EXPECT_EQ(TileCount(), 2u);

  // One that arrives during the pop-out.
  Collect();
  Gain(300);
  game.Wait(2.f);
  // The two collected tiles are gone and the late one has been kept. A count of 0 would mean a
  // lost gain, and 3 tiles that were kept.
  EXPECT_EQ(TileCount(), 1u);

  MainMenuExtensions::SelectMainMenuAndOpenWindow(MainMenuButton::Hero);
  Push(WindowID::GainedWindow);
  // Leaving through the menu must clear the tiles as well, or the window would open again with the
  // last one.
  EXPECT_EQ(TileCount(), 0u);
  Collect();
  EXPECT_EQ(windows->ActiveWindowId(), WindowID::EquipHeroScreen);
}

TEST_F(MetaGame, ManyGainsScrollAboveTheButtonAndATapAmongThemCollects) {
  std::vector<GainTileData> tiles(24, {GainedWindowElementType::BaseCurrency, "Coins", 5});
  WindowExtensions::Open(GainedWindowData(WindowID::GainedWindow, RequestType::Push, tiles));
  // Long enough for all 24 tiles to come in before the list is measured.
  game.Wait(15.f);
  const ScrollView& list = *Gained().GetComponentInChildren<ScrollView>();
  const Rect shown = playtest::ScreenBounds(list.GetGameObject());
  EXPECT_FALSE(shown.Overlaps(playtest::ScreenBounds(game.Until("Collect"))));

  // Three rows show; the other two are a drag away.
  game.Drag(shown.Center(), shown.Center() + Vec2(0.f, shown.Height()), 0.5f);
  game.Wait(1.f);
  EXPECT_GT(list.Offset(), 0.f);
  // The drag is as long as the visible part is high, more than the two hidden rows need, so the
  // list must stop at its limit.
  EXPECT_EQ(list.Offset(), list.MaxOffset());
  // A drag that starts on the tiles must not pass for the tap that collects; the tap below does.
  EXPECT_EQ(windows->ActiveWindowId(), WindowID::GainedWindow);
  game.TapAt(shown.Center());
  game.Wait(2.f);
  EXPECT_NE(windows->ActiveWindowId(), WindowID::GainedWindow);
}

TEST_F(MetaGame, AResultWithManyDropsScrollsThemAndStaysOnTheScreen) {
  Push(WindowID::LevelResult);
  GameObject& result = windows->GetOrInstantiateWindow(WindowID::LevelResult)->GetGameObject();
  // Searched for among inactive children too, since the panel is switched on by hand after it has
  // been filled.
  auto& drops = *result.GetComponentInChildren<RewardDropsPanelController>(true);
  drops.Init(std::vector<GainTileData>(30, {GainedWindowElementType::BaseCurrency, "Diamonds", 5}));
  drops.SetActive(true);
  game.Wait(3.f);

  // A maximum offset above zero means that the drops are longer than their view and so can be
  // scrolled.
  EXPECT_GT(result.GetComponentInChildren<ScrollView>()->MaxOffset(), 0.f);
  // A real tap, which needs the button to be within reach on the screen.
  game.Tap("level-result/Continue");
  EXPECT_EQ(windows->ActiveWindowId(), WindowID::Map);
}

TEST_F(MetaGame, APurchaseWithSeveralCostsPaysNoneWhenOneFails) {
  Push(WindowID::GetMoreEnergy);
  auto& button = *Scenes::FindComponent<BuyCurrencyButton>();
  WalletExtensions::GainCurrencyRequest("Coins", 100);
  // Read after the grant, as the wallet may have held coins before.
  const int coins = WalletExtensions::GetCurrencyAmount("Coins");

  // Each cost is affordable on its own.
  int successes = 0;
  // Both costs come from the same wallet and together ask for one coin more than there is. If each
  // were checked and paid in turn, the first would already have taken everything.
  button.Initialize({{"Coins", coins}, {"Coins", 1}}, {{"Energy", 1}}, "Coins", {this, [&] { ++successes; }});
  button.GetComponent<Button>()->OnClick()();
  EXPECT_EQ(WalletExtensions::GetCurrencyAmount("Coins"), coins);
  EXPECT_EQ(successes, 0);
  // Takes the errors that the refused purchase has reported and requires that there are some.
  EXPECT_FALSE(test::TakeErrors().empty());
  EXPECT_EQ(windows->ActiveWindowId(), WindowID::GetMoreEnergy);
}

TEST_F(MetaGame, TheMapHasADotForEveryLevelAndNumbersThemAcrossIslands) {
  const auto dots = Scenes::FindComponents<LevelDotController>();
  EXPECT_EQ(dots.size(), LevelExtensions::TryGetGameMode(GameModeId::Main)->Levels().size());
  for (const LevelDotController* dot : dots) {
    EXPECT_EQ(LevelIdExtensions::GetSimpleLevelIndex(dot->GetLevelId()), dot->LevelIndex());
    // Compares two truths, so it fails both when the first dot is not active and when any other
    // dot is.
    EXPECT_EQ(dot->State() == LevelDotController::LevelState::Active, dot->LevelIndex() == 0);
  }
  EXPECT_EQ(LevelIdExtensions::GetSimpleLevelNumber({.islandIdx = -1}), -1);
  // An island past the last one is numbered just after the final level, while a negative island
  // gives -1.
  EXPECT_EQ(LevelIdExtensions::GetSimpleLevelNumber({.islandIdx = 9}), std::ssize(dots) + 1);
}

TEST_F(MetaGame, ADotOpensItsDeckBeforeTheMapMovesAndTheNextLevelButtonAfter) {
  Transform& camera = Camera::Main()->GetTransform();
  // Shared with the handler by value, because the handler belongs to the fixture and outlives this
  // function's locals.
  auto heightsAtOpening = std::make_shared<std::vector<float>>();
  EventBus<WindowOpenedEvent>::Register({this, [heightsAtOpening, &camera](const WindowOpenedEvent& event) {
                                           if (event.WindowId == WindowID::DeckOverviewScreen) {
                                             heightsAtOpening->push_back(camera.Position().y);
                                           }
                                         }});
  // Far enough above the starting height that the camera has to come down for either button.
  const float top = camera.Position().y + 100.f;
  const std::vector<Button*> clicks{
      Scenes::FindComponents<LevelDotController>().front()->GetComponentInChildren<Button>(),
      &Scenes::FindComponents<NexLevelButton>().front()->GetButton()};
  for (Button* click : clicks) {
    // Put back before each click, so both openings are measured from the same height.
    camera.SetPosition({camera.Position().x, top});
    click->OnClick()();
    // No time is let pass after the click, so the camera has moved within the call itself.
    EXPECT_LT(camera.Position().y, top);
    WindowExtensions::Close();
    game.Wait(1.f);
  }
  // Checks two things at once: that there were exactly two openings, and that the first happened
  // with the camera still at the top. The second entry is compared with itself here and judged in
  // the next line.
  EXPECT_EQ(*heightsAtOpening, (std::vector<float>{top, heightsAtOpening->back()}));
  EXPECT_LT(heightsAtOpening->back(), top);
}

}  // namespace
}  // namespace metagame
