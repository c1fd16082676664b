/*
 * Plays levels from start to end to check when monsters come, when waves and the level end, and
 * what may cover what on the screen meanwhile. Each test starts a level by mode and index, then
 * advances the game with FightUntil, WaitFor or Wait and reads the wave service, the running count
 * of kills and the recorded events. The layout tests collect named rectangles of the world, the
 * HUD and the touch stick through the Shown helpers and compare them pair by pair. Those
 * rectangles are snapshots, so they are gathered anew after the camera, the hero or the time has
 * moved.
 */
#include "../../app/level/LevelTesting.h"
#include "app/level/GameModeBase.h"
#include "app/level/LevelConfig.h"
#include "app/units/MonsterConfigs.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/text/Text.h"
#include "engine/ui/Image.h"
#include "ingame/buildings/BuildingSpots.h"
#include "ingame/buildings/TownHouseController.h"
#include "ingame/hero/HeroController.h"
#include "ingame/waves/WavePreviewController.h"
#include "ingame/waves/WavePreviewService.h"
#include "ingame/wood/WoodService.h"
#include "support/Inspection.h"

namespace ingame {
namespace {

using WaveServiceTest = LevelTest;

bool IsWon() { return LevelExtensions::WonLastPlayedLevel(); }

TEST_F(WaveServiceTest, MonstersComeOnTimeAndTheLastOneWinsTheLevel) {
  Start(GameModeId::Main, 0);
  EXPECT_EQ(waves->GetWaveText(false), "Wave 1/2");
  EXPECT_EQ(waves->GetWaveText(true), "Final Wave");
  game.UntilEvent("WaveStartedEvent");

  // Read right after the start event, so that the due times below count from the start of the wave
  // and not from the start of the level.
  const double start = Time::Now();
  for (const double due : {1.5, 2.5, 5.5}) {
    // The capture copies the count as it stands at the beginning of each round, so each round
    // waits for a further kill. The kill stands in for the monster's arrival, which is why the
    // check below allows a quarter of a second either way.
    ASSERT_TRUE(FightUntil([&, before = kills] { return kills > before; }));
    // All three times are measured from the same start: 2.5 and 5.5 mean that the third kill comes
    // three seconds after the second.
    EXPECT_NEAR(Time::Now() - start, due, 0.25);
  }
  ASSERT_TRUE(FightUntil(IsWon));
  EXPECT_EQ(kills, 6);
  EXPECT_EQ(game.EventCount("WaveEndedEvent"), 2);
}

TEST_F(WaveServiceTest, AWaveEndsThoughItsMonstersDiedBeforeItStarted) {
  Start(GameModeId::Main, 2);
  ASSERT_TRUE(FightUntil([&] { return kills == 1; }));
  // The one kill has already happened while the countdown still runs, so the wave later starts
  // with that monster dead. Winning then shows that the early kill was counted towards the end of
  // the wave.
  EXPECT_TRUE(waves->IsCountDownActive());
  EXPECT_TRUE(FightUntil(IsWon));
}

TEST_F(WaveServiceTest, LanesOffTheMapAndEmptyStepsAreNotWaitedFor) {
  Start(GameModeId::Main, 3);
  EXPECT_TRUE(FightUntil(IsWon));
  // One kill is enough for the win. Had the level waited for a monster of a lane off the map or of
  // an empty step, the fight above would have run out of time instead.
  EXPECT_EQ(kills, 1);
}

/// Levels that content-check accepts, though they once never ended: tests/fixtures/ending over tests/fixtures/level.
class LevelEndTest : public LevelTest {
 protected:
  // Replaces the inherited set-up without calling it, so both booting and skipping the first
  // session have to be done here.
  void SetUp() override {
    game.Boot({.content = {"tests/fixtures/level", "tests/fixtures/ending"}});
    playtest::SkipFirstSession(game);
  }
};

TEST_F(LevelEndTest, ABuildTimeShorterThanASecondStillSendsItsMonsters) {
  Start(GameModeId::Main, 0);
  EXPECT_TRUE(FightUntil(IsWon));
  EXPECT_EQ(kills, 3);
}

TEST_F(LevelEndTest, AStartingStateWithoutHeroOrTownHouseGetsTheMapsAndEnds) {
  Start(GameModeId::Main, 1);
  // Stops the test here if either unit is absent, since the next check dereferences the town
  // house.
  ASSERT_TRUE(units->TryGetHero() && units->TryGetTownHouse());
  EXPECT_EQ(units->TryGetTownHouse()->GetTransform().Position(),
            LevelExtensions::LastStartedLevelConfig()->levelData.townHousePosition);
  EXPECT_TRUE(FightUntil(IsWon));
}

TEST_F(WaveServiceTest, NothingSpawnsOnceTheLevelIsLost) {
  IGameMode& mode = Start(GameModeId::Main, 0);
  ASSERT_TRUE(FightUntil([&] { return kills == 1; }));
  mode.LevelFail("HeroDied");
  // Drops the spawns recorded before the defeat, so that the zero below speaks of the six seconds
  // after it and of nothing earlier.
  game.ForgetEvents();
  game.Wait(6.f);
  EXPECT_EQ(game.EventCount("UnitSpawnedEvent"), 0);
}

TEST_F(WaveServiceTest, SpendingTheLastWoodShortensTheBuildTime) {
  Start(GameModeId::Main, 0);
  // Lifts the countdown well above five seconds. Without this the drop to 5 could not be told from
  // a build time that was short anyway.
  waves->AddCountDownDuration(20.f);
  const InGameServiceField<WoodService> wood;
  wood->SetResourceAmount(1000);
  // Spending a part, from 1000 to 900, must leave the countdown alone; reaching zero is what cuts
  // it.
  wood->SetResourceAmount(900);
  EXPECT_GT(waves->CountDownSeconds(), 20.f);
  wood->SetResourceAmount(0);
  // No game time is let pass between the last spending and this check, so the value can be
  // compared exactly.
  EXPECT_EQ(waves->CountDownSeconds(), 5.f);
}

TEST_F(OwnLevelTest, TheProgressBarShowsTheBossOfAWaveThatHasOne) {
  Start(GameModeId::Main, 5);  // Its last wave brings the treant.
  const Image& icon = *playtest::FindAll("Wave Bar/Monster").at(0)->GetComponent<Image>();
  // The first entry is the picture shown before any wave has started; one more follows for each
  // wave.
  std::vector<const Sprite*> shown{icon.GetSprite()};
  ASSERT_TRUE(game.WaitFor(
      [&] {
        kills += KillAll("Monster");
        playtest::TakeOfferedReward(game);
        // Cuts long build times to keep the run short, and leaves a countdown of five seconds or
        // less to run out by itself.
        if (waves->CountDownSeconds() > 5.f) waves->ShortcutWaveCountDown();
        // Takes one picture per wave although the condition is polled many times. In wave 1 the
        // list has one entry, and 1 <= 1 adds the second; at the next poll 2 <= 1 fails until wave
        // 2 has started.
        if (waves->CurrentWaveState() == WaveState::Started && shown.size() <= std::size_t(waves->CurrentWaveNr()))
          shown.push_back(icon.GetSprite());
        return IsWon();
      },
      600.f));
  const Sprite* monster = shown.front();
  const Sprite* boss = Assets::Load<BaseMonsterConfig>("config/units/monsters/bosses/treant").Icon();
  // Six entries: one from before the first wave and one for each of five waves, the boss standing
  // in the last.
  EXPECT_EQ(shown, (std::vector{monster, monster, monster, monster, monster, boss}));
}

/// What the player must see of the world: portals and their previews, spots and their prices, and all units.
std::vector<std::pair<std::string, Rect>> ShownOfTheWorld() {
  // Paths go along with the bounds so that a failed overlap check can name the object. Portals,
  // spots and units are measured by what they draw, markers and price panels by their rectangle on
  // the screen.
  std::vector<std::pair<std::string, Rect>> shown;
  for (const GameObject* object : playtest::VisibleObjects()) {
    if (object->Name() == "Portal") shown.emplace_back(object->Path(), playtest::DrawnBounds(*object));
    if (object->Name() == "Marker" || object->Name() == "CostPanel")
      shown.emplace_back(object->Path(), playtest::ScreenBounds(*object));
  }
  for (const BuildingSpotController* spot : InGameServiceField<UnitService>()->AllActiveBuildingSpots())
    shown.emplace_back(spot->GetGameObject().Path(), playtest::DrawnBounds(spot->GetGameObject()));
  for (const UnitController* unit : InGameServiceField<UnitService>()->AllActiveUnits())
    shown.emplace_back(unit->GetGameObject().Path(), playtest::DrawnBounds(unit->GetGameObject()));
  return shown;
}

/// The HUD's pictures and texts that lie over the world, but for those at and below `besides`.
std::vector<std::pair<std::string, Rect>> ShownOfTheHud(const GameObject* besides = nullptr) {
  std::vector<std::pair<std::string, Rect>> shown;
  const GameObject& hud = playtest::GetVisible("HUD");
  for (const GameObject* object : playtest::VisibleObjects()) {
    // Leaves out the HUD's root as well as what is not below it; the parts below it are judged one
    // by one.
    if (object == &hud || !object->GetTransform().IsWithin(hud.GetTransform())) continue;
    if (besides && object->GetTransform().IsWithin(besides->GetTransform())) continue;
    if (object->GetComponent<Image>() || object->GetComponent<Text>())
      shown.emplace_back(object->Path(), playtest::ScreenBounds(*object));
  }
  return shown;
}

/// The pictures of the touch stick that are drawn.
std::vector<std::pair<std::string, Rect>> ShownOfTheStick() {
  std::vector<std::pair<std::string, Rect>> shown;
  const GameObject& stick = *playtest::FindAll("Touch Stick").at(0);
  for (const GameObject* object : playtest::VisibleObjects()) {
    if (object->GetComponent<Image>() && object->GetTransform().IsWithin(stick.GetTransform()))
      shown.emplace_back(object->Path(), playtest::ScreenBounds(*object));
  }
  return shown;
}

TEST_F(OwnLevelTest, TheBannersAndTheIdleStickCoverNothingOfTheLevelNorOfTheHud) {
  const std::array banners{"Build Time Window/Banner", "Wave Complete"};
  // From its pop to its shrinking away, and clear of the other banner too. No finger is down meanwhile, so the stick
  // must hide nothing of the world either.
  const auto expectClear = [&](const char* name) {
    // Looks the banner up again on each pass, so its bounds are measured afresh every 0.2 seconds
    // while it grows, rests and shrinks. The loop ends when it is no longer visible.
    while (const GameObject* visible = playtest::FindVisible(name)) {
      const Rect banner = playtest::ScreenBounds(*visible);
      auto shown = ShownOfTheWorld();
      // Done while the list holds the world alone. The HUD and the other banner join it further
      // down, as they matter to the banner and not to the stick.
      for (const auto& [part, drawn] : ShownOfTheStick()) {
        for (const auto& [path, bounds] : shown) EXPECT_FALSE(drawn.Overlaps(bounds)) << part << " " << path;
      }
      // The banner is passed as the part to leave out; otherwise its own picture and text would
      // count as covered by it.
      std::ranges::move(ShownOfTheHud(visible), std::back_inserter(shown));
      for (const char* other : banners) {
        const GameObject* found = playtest::FindVisible(other);
        if (found && found != visible) shown.emplace_back(found->Path(), playtest::ScreenBounds(*found));
      }
      for (const auto& [path, bounds] : shown) EXPECT_FALSE(banner.Overlaps(bounds)) << name << " " << path;
      game.Wait(0.2f);
    }
  };
  OnEveryLevel([&] {
    // A level whose build time banner does not show within 20 seconds skips this half without
    // failing. The banner for a completed wave is required on each level.
    if (game.WaitFor([&] { return playtest::FindVisible(banners[0]); }, 20.f)) expectClear(banners[0]);
    waves->ShortcutWaveCountDown();
    ASSERT_TRUE(FightUntil([&] { return playtest::FindVisible(banners[1]); }));
    expectClear(banners[1]);
  });
}

TEST_F(OwnLevelTest, EveryPortalStaysWholeInViewAndClearOfTheHudWhereverTheHeroGoes) {
  OnEveryLevel([&] {
    waves->ShortcutWaveCountDown();
    // A failed ASSERT in here leaves the lambda and not the test, because it returns from the
    // function it stands in.
    ASSERT_TRUE(game.WaitFor([&] { return waves->CurrentWaveState() == WaveState::Started; }, 20.f));
    const Rect map = LevelExtensions::LastStartedLevelConfig()->map.Area();
    Transform& hero = units->TryGetHero()->GetTransform();
    // The four corners in order round the map, so the hero is put at each extreme of both axes.
    for (const Vec2& corner : {map.min, Vec2(map.max.x, map.min.y), map.max, Vec2(map.min.x, map.max.y)}) {
      hero.SetPosition(corner);
      // Gives the view a second to follow before anything is measured; portals and HUD are then
      // measured in the same state.
      game.Wait(1.f);
      const Rect screen{Vec2(0.f), Screen::Size()};
      const auto hud = ShownOfTheHud();
      for (const GameObject* portal : playtest::FindAll("Portal")) {
        const Rect drawn = playtest::DrawnBounds(*portal);
        // The intersection equals the drawn bounds just when the portal lies wholly on the screen.
        // A portal drawn from x = -10 to 50 would be cut to 0 to 50 and fail.
        EXPECT_EQ(screen.Intersection(drawn), drawn) << portal->Path();
        for (const auto& [path, bounds] : hud) EXPECT_FALSE(bounds.Overlaps(drawn)) << portal->Path() << " " << path;
      }
    }
  });
}

TEST_F(WaveServiceTest, MarkersOfSpawnPointsOutOfViewStandSideBySideAtItsEdge) {
  Start(GameModeId::Main, 0);
  ASSERT_TRUE(FightUntil([&] { return waves->CurrentWaveNr() == 2; }));
  Camera& camera = *Camera::Main();
  // Lets go of the followed target first, or the camera would be drawn back from the place it is
  // put at next.
  camera.SetFollowTarget(nullptr);
  camera.GetTransform().SetPosition({40.f, -20.f});
  game.Wait(2.f);

  // Bound by reference, so the last check of the test sees the service's own list after it has
  // emptied, and not the two entries counted here.
  const auto& markers = InGameServiceField<WavePreviewService>()->AllPreviewControllers();
  ASSERT_EQ(markers.size(), 2u);
  const Vec2 first = markers[0]->GetTransform().Position();
  const Vec2 second = markers[1]->GetTransform().Position();
  EXPECT_TRUE(camera.WorldRect().Contains(first) && camera.WorldRect().Contains(second));
  // Centres at least one marker's width apart mean that two markers of that width do not overlap
  // when they stand in a row.
  EXPECT_GE(Distance(first, second), markers[0]->SizeDelta().x);

  game.Wait(2.f);
  EXPECT_TRUE(markers.empty());
}

TEST_F(WaveServiceTest, MarkersAtTheEdgeOfTheViewStayClearOfTheHudAndOfTheRestingStick) {
  Start(GameModeId::Main, 0);
  ASSERT_TRUE(FightUntil([&] { return waves->CurrentWaveNr() == 2; }));
  Camera& camera = *Camera::Main();
  camera.SetFollowTarget(nullptr);
  const auto& markers = InGameServiceField<WavePreviewService>()->AllPreviewControllers();
  camera.GetTransform().SetPosition({0.f, 40.f});
  game.Wait(1.f);
  ASSERT_FALSE(markers.empty());
  // Taken before the camera moves, since both places below are worked out from it and the marker
  // shifts along with the view.
  const float portalX = markers[0]->GetTransform().Position().x;

  // A portal straight below the view brings its marker down to the stick; one far above and to the left, up into the
  // corner of the pause button.
  for (const Vec2& away : {Vec2(portalX, 40.f), Vec2(portalX + 40.f, -40.f)}) {
    camera.GetTransform().SetPosition(away);
    game.Wait(1.f);
    // Gathered again for each place of the camera and joined with the stick, so one loop checks
    // the markers against both.
    auto covering = ShownOfTheHud();
    std::ranges::move(ShownOfTheStick(), std::back_inserter(covering));
    for (const WavePreviewController* marker : markers) {
      // Measures the child that is drawn as the marker, not the rectangle of the controller's own
      // object.
      const Rect drawn = playtest::ScreenBounds(marker->GetTransform().Find("Marker")->GetGameObject());
      // The camera's x in the message tells which of the two places failed.
      for (const auto& [path, bounds] : covering) EXPECT_FALSE(bounds.Overlaps(drawn)) << away.x << " " << path;
    }
  }
}

}  // namespace
}  // namespace ingame
