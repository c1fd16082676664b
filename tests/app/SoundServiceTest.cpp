/*
 * Runs the sound service on its shipped configuration and judges it from outside, by the
 * AudioSource components found in the scenes. A started sound appears there as a source, and one
 * that has ended must leave none behind, so counting sources checks both spacing and release.
 * Tests call Start themselves, which lets a saved level be written before the service comes up.
 */
#include <gtest/gtest.h>

#include "app/ids/IdContainer.h"
#include "app/sound/SoundLevelSetting.h"
#include "engine/audio/AudioSource.h"
#include "engine/tween/Tweens.h"
#include "sdk/ads/Events.h"
#include "sdk/id/IdService.h"
#include "support/Services.h"
#include "support/Testing.h"

namespace app {
namespace {

using namespace IdContainer::Sound;

class SoundServiceTest : public testing::Test {
 protected:
  static void Start() { test::StartServices({.app = {"config/services/app/sound"}}); }
  static std::vector<AudioSource*> Sources() { return Scenes::FindComponents<AudioSource>(); }

  AppServiceField<SoundService> _sound;
};

TEST_F(SoundServiceTest, EveryIdHasASoundAndAnUnknownOneIsAContentFault) {
  Start();
  IdService::Initialize();
  const std::vector<std::string> ids = IdService::GetIds("Sound");
  EXPECT_FALSE(ids.empty());
  for (const std::string& id : ids) EXPECT_TRUE(_sound->TryGetSoundSettings(id)) << id;

  test::Spawn(R"({"extends": "templates/ui/button/plain", "ButtonController": {"customSoundId": "Kazoo"}})");
  EXPECT_TRUE(std::ranges::any_of(Assets::CheckAll(),
                                  [](const std::string& fault) { return fault.find("Kazoo") != fault.npos; }));
}

TEST_F(SoundServiceTest, OverlappingPlaysAreSpacedAndTheirSourcesComeBack) {
  Start();
  _sound->TryGetSoundSettings(WaveStart)->delayBetweenSameClips = 0.2f;
  // The plays fall at 0, 0.15 and 0.3 seconds. The second is inside the 0.2 second spacing, so
  // there is still one source; by the third, 0.3 seconds after the first, there are two.
  for (const std::size_t playing : {1u, 1u, 2u}) {
    _sound->PlaySound(WaveStart);
    EXPECT_EQ(Sources().size(), playing);
    test::RunSeconds(0.15f);
  }
  test::RunSeconds(5.f);
  EXPECT_TRUE(Sources().empty());
}

TEST_F(SoundServiceTest, AUniqueSoundIsFreeAgainHoweverItsFadeEnds) {
  Start();
  // Three ways out of a fade that is already under way: it runs its course, its tween is killed,
  // or the sound is stopped a second time. Each must release the source, or the next round's
  // PlayUniqueSound would not start from an empty scene.
  const std::function<void()> endings[] = {[] { test::RunSeconds(0.6f); }, [] { Tweens::KillAll(); },
                                           [this] { _sound->StopSound(MetaGameMusic, true); }};
  for (const auto& end : endings) {
    _sound->PlayUniqueSound(MetaGameMusic);
    _sound->PlayUniqueSound(MetaGameMusic);
    _sound->StopSound(MetaGameMusic, true);
    test::RunSeconds(0.2f);
    ASSERT_EQ(Sources().size(), 1u);
    EXPECT_LT(Sources()[0]->Volume(), 1.f);
    end();
    EXPECT_TRUE(Sources().empty());
  }
}

TEST_F(SoundServiceTest, ChannelsHaveSavedLevelsAndAVideoPausesThemAll) {
  SettingsService::SetValue("0.5", "BackgroundMusic_Master_Level");
  Start();
  _sound->PlayUniqueSound(MetaGameMusic);
  AudioSource& music = *Sources().at(0);
  _sound->PlaySound(WaveStart);
  // The order in which sources are found is not relied on, so the effect is whichever of the two
  // is not the music.
  AudioSource& effect = *Sources().at(Sources()[0] == &music ? 1 : 0);
  SoundLevelSetting().SetValue(0.25f);
  EXPECT_EQ(music.Volume(), 0.5f);
  EXPECT_EQ(effect.Volume(), 0.25f);

  EventBus<AdShowStartedEvent>::Raise();
  // Five seconds are enough for this effect to finish when it is not paused, so its playing again
  // afterwards shows that its position was held.
  test::RunSeconds(5.f);
  EXPECT_FALSE(music.IsPlaying() || effect.IsPlaying());
  EventBus<AdShowEndedEvent>::Raise();
  EXPECT_TRUE(music.IsPlaying() && effect.IsPlaying());
}

}  // namespace
}  // namespace app
