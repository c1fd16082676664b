#include "../../app/level/LevelTesting.h"
#include "app/level/GameModeBase.h"
#include "app/units/MonsterConfigs.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/ui/Image.h"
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

  const double start = Time::Now();
  for (const double due : {1.5, 2.5, 5.5}) {
    ASSERT_TRUE(FightUntil([&, before = kills] { return kills > before; }));
    EXPECT_NEAR(Time::Now() - start, due, 0.25);
  }
  ASSERT_TRUE(FightUntil(IsWon));
  EXPECT_EQ(kills, 6);
  EXPECT_EQ(game.EventCount("WaveEndedEvent"), 2);
}

TEST_F(WaveServiceTest, AWaveEndsThoughItsMonstersDiedBeforeItStarted) {
  Start(GameModeId::Main, 2);
  ASSERT_TRUE(FightUntil([&] { return kills == 1; }));
  EXPECT_TRUE(waves->IsCountDownActive());
  EXPECT_TRUE(FightUntil(IsWon));
}

TEST_F(WaveServiceTest, LanesOffTheMapAndEmptyStepsAreNotWaitedFor) {
  Start(GameModeId::Main, 3);
  EXPECT_TRUE(FightUntil(IsWon));
  EXPECT_EQ(kills, 1);
}

TEST_F(WaveServiceTest, NothingSpawnsOnceTheLevelIsLost) {
  IGameMode& mode = Start(GameModeId::Main, 0);
  ASSERT_TRUE(FightUntil([&] { return kills == 1; }));
  mode.LevelFail("HeroDied");
  game.ForgetEvents();
  game.Wait(6.f);
  EXPECT_EQ(game.EventCount("UnitSpawnedEvent"), 0);
}

TEST_F(WaveServiceTest, SpendingTheLastWoodShortensTheBuildTime) {
  Start(GameModeId::Main, 0);
  waves->AddCountDownDuration(20.f);
  const InGameServiceField<WoodService> wood;
  wood->SetResourceAmount(1000);
  wood->SetResourceAmount(900);
  EXPECT_GT(waves->CountDownSeconds(), 20.f);
  wood->SetResourceAmount(0);
  EXPECT_EQ(waves->CountDownSeconds(), 5.f);
}

/// On the game's own levels.
class OwnLevelTest : public LevelTest {
 protected:
  void SetUp() override { game.Boot(); }
};

TEST_F(OwnLevelTest, TheProgressBarShowsTheBossOfAWaveThatHasOne) {
  Start(GameModeId::Main, 5);  // Its last wave brings the treant.
  const Image& icon = *playtest::FindAll("Wave Bar/Monster").at(0)->GetComponent<Image>();
  std::vector<const Sprite*> shown{icon.GetSprite()};
  ASSERT_TRUE(game.WaitFor(
      [&] {
        kills += KillAll("Monster");
        playtest::TakeOfferedReward(game);
        if (waves->CountDownSeconds() > 5.f) waves->ShortcutWaveCountDown();
        if (waves->CurrentWaveState() == WaveState::Started && shown.size() <= std::size_t(waves->CurrentWaveNr()))
          shown.push_back(icon.GetSprite());
        return IsWon();
      },
      600.f));
  const Sprite* monster = shown.front();
  const Sprite* boss = Assets::Load<BaseMonsterConfig>("config/units/monsters/bosses/treant").Icon();
  EXPECT_EQ(shown, (std::vector{monster, monster, monster, monster, monster, boss}));
}

TEST_F(OwnLevelTest, TheBuildTimeBannerLeavesEveryPortalAndItsPreviewInView) {
  for (const GameModeId mode : {GameModeId::Main, GameModeId::Events}) {
    const int count = static_cast<int>(Start(mode, 0).Levels().size());
    for (int index = 0; index < count; ++index) {
      SCOPED_TRACE(fmt::format("{} {}", EnumName(mode), index));
      Start(mode, index);
      if (!game.WaitFor([] { return playtest::FindVisible("Build Time Window/Banner"); }, 20.f)) continue;
      game.Wait(0.5f);
      const Rect banner = playtest::ScreenBounds(playtest::GetVisible("Build Time Window/Banner"));
      // A portal stands about two tiles high and wide on its foot.
      const float tile = Screen::Height() / Camera::Main()->WorldRect().Height();
      for (const GameObject* object : playtest::VisibleObjects()) {
        Rect shown = playtest::ScreenBounds(*object);
        if (object->Name() == "Portal")
          shown = {shown.min - Vec2(tile, 0.f), shown.max + Vec2(tile, 2.f * tile)};
        else if (object->Name() != "Marker")
          continue;
        EXPECT_FALSE(banner.Overlaps(shown)) << object->Path();
      }
    }
  }
}

TEST_F(WaveServiceTest, MarkersOfSpawnPointsOutOfViewStandSideBySideAtItsEdge) {
  Start(GameModeId::Main, 0);
  ASSERT_TRUE(FightUntil([&] { return waves->CurrentWaveNr() == 2; }));
  Camera& camera = *Camera::Main();
  camera.SetFollowTarget(nullptr);
  camera.GetTransform().SetPosition({40.f, -20.f});
  game.Wait(2.f);

  const auto& markers = InGameServiceField<WavePreviewService>()->AllPreviewControllers();
  ASSERT_EQ(markers.size(), 2u);
  const Vec2 first = markers[0]->GetTransform().Position();
  const Vec2 second = markers[1]->GetTransform().Position();
  EXPECT_TRUE(camera.WorldRect().Contains(first) && camera.WorldRect().Contains(second));
  EXPECT_GE(Distance(first, second), markers[0]->SizeDelta().x);

  game.Wait(2.f);
  EXPECT_TRUE(markers.empty());
}

}  // namespace
}  // namespace ingame
