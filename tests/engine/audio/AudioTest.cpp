/*
 * Checks sound playback both with a loopback device, whose output is rendered on request and
 * measured by its loudest sample, and with no device at all. Sources are spawned from JSON, and
 * game time is then stepped by hand, so that what is heard and what a source reports can be
 * compared at known moments. The remaining tests look at the stored clips themselves and at
 * failures to load. Tests that measure sound or voices have to open the loopback device before
 * they play anything.
 */
#include <gmock/gmock.h>
#include <unistd.h>

#include <fstream>

#include "engine/audio/AudioSource.h"
#include "support/Testing.h"

namespace engine {
namespace {

using test::RunFrames;
using test::RunSeconds;

constexpr float Silence = 1e-4f;

// The fields are spliced in as raw JSON members after the clip, for example "volume": 1; doubled
// braces are literal ones to fmt.
AudioSource& MakeSource(std::string_view fields = "") {
  const std::string json = fmt::format(R"({{"AudioSource": {{"clip": "audio/effects/wave-start", {}}}}})", fields);
  return *test::Spawn(json).GetComponent<AudioSource>();
}

// Takes magnitudes, so a deep trough counts as much as a high crest. The samples must not be
// empty, as std::ranges::max needs at least one element.
float Peak(const std::vector<float>& samples) {
  return std::ranges::max(samples | std::views::transform([](float sample) { return std::abs(sample); }));
}

/// Lets the same time pass for the game and the loopback device, and gives the loudest sample.
float ListenFor(float seconds) {
  const float peak = Peak(AudioDevice::Listen(seconds));
  RunSeconds(seconds);
  return peak;
}

TEST(Audio, AClipIsHeardAtItsVolumeAndNotWhilePausedOrOver) {
  ASSERT_TRUE(AudioDevice::OpenLoopback());
  AudioSource& source = MakeSource(R"("volume": 1)");
  EXPECT_LT(ListenFor(0.1f), Silence);

  source.Play();
  const float full = ListenFor(0.5f);
  EXPECT_GT(full, 0.2f);

  source.Pause();
  // This stretch is thrown away, so that sound still fading out after the pause does not count
  // against the silence measured next.
  ListenFor(0.1f);
  EXPECT_LT(ListenFor(5.f), Silence);
  source.UnPause();
  // Half a second was played before the pause, so this runs 0.05 s past the end of the clip.
  EXPECT_GT(ListenFor(source.Clip()->Length() - 0.45f), 0.1f);
  EXPECT_FALSE(source.IsPlaying());
  EXPECT_FALSE(source.HasVoice());

  source.SetVolume(0.25f);
  source.Play();
  EXPECT_NEAR(ListenFor(0.5f), full / 4, 0.01f);
}

TEST(Audio, WithoutADeviceClipsEndOnTimeWhateverTheTimeScale) {
  // With game time standing still, the clips can only end if their progress ignores the scale.
  Time::SetScale(0.f);
  AudioSource& fast = MakeSource(R"("pitch": 2)");
  AudioSource& looping = MakeSource(R"("loop": true)");
  fast.Play();
  looping.Play();

  // At pitch 2 the clip lasts half its length: this stops 0.05 s before that end, and the next 0.1
  // s passes it by as much.
  RunSeconds(fast.Clip()->Length() / 2 - 0.05f);
  EXPECT_TRUE(fast.IsPlaying());
  RunSeconds(0.1f);
  EXPECT_FALSE(fast.IsPlaying());

  RunSeconds(5.f);
  EXPECT_TRUE(looping.IsPlaying());
  looping.SetActive(false);
  EXPECT_FALSE(looping.IsPlaying());
}

TEST(Audio, LookingForADeviceLeavesStandardErrorToTheGame) {
  unsetenv("ALSOFT_LOGLEVEL");
  FILE* told = std::tmpfile();
  const int kept = dup(STDERR_FILENO);
  ASSERT_TRUE(told && kept >= 0 && dup2(fileno(told), STDERR_FILENO) >= 0);
  AudioDevice::Open();
  AudioDevice::Close();
  dup2(kept, STDERR_FILENO);
  close(kept);

  // Descriptors made by dup2 share one file offset, so the position in told is the number of bytes
  // written to standard error.
  std::string written(static_cast<std::size_t>(ftell(told)), '\0');
  rewind(told);
  EXPECT_EQ(std::fread(written.data(), 1, written.size(), told), written.size());
  std::fclose(told);
  EXPECT_EQ(written, "");
}

TEST(Audio, ScarceVoicesGoToTheImportantAndTheFresh) {
  ASSERT_TRUE(AudioDevice::OpenLoopback());
  AudioSource& music = MakeSource(R"("loop": true)");
  music.Play();
  std::vector<AudioSource*> crowd;
  for (int count = 0; count < 100; ++count) crowd.emplace_back(&MakeSource(R"("priority": 128)"))->Play();
  AudioSource& hum = MakeSource(R"("loop": true, "priority": 200)");
  hum.Play();

  EXPECT_TRUE(music.HasVoice());
  EXPECT_TRUE(crowd.back()->HasVoice());
  EXPECT_FALSE(crowd.front()->HasVoice());
  // Losing its voice only makes a source inaudible; it still counts as playing.
  EXPECT_TRUE(crowd.front()->IsPlaying());
  EXPECT_FALSE(hum.HasVoice());

  // Frees one voice for the hum to pick up on the next frame. The last pointer in crowd dangles
  // from here on.
  DestroyNow(&crowd.back()->GetGameObject());
  RunFrames(1);
  EXPECT_TRUE(hum.HasVoice());

  AudioDevice::Close();
  RunFrames(1);
  EXPECT_TRUE(music.IsPlaying());
}

TEST(Audio, EveryClipIsAudibleAndNeitherClipsNorClicksAtItsEnds) {
  int count = 0;
  for (std::filesystem::path file : Assets::ListFiles("audio")) {
    if (file.extension() != ".recipe" && file.extension() != ".abc") continue;
    SCOPED_TRACE(file);
    // Assets are loaded by name without extension. The loop variable is a copy, so it can be
    // changed in place.
    const WaveFile& wave = Assets::Load<AudioClip>(file.replace_extension().string()).Wave();
    const std::vector<std::int16_t> samples = wave.ReadSamples();
    const auto [lowest, highest] = std::ranges::minmax(samples);
    EXPECT_THAT(std::max<int>(-lowest, highest), testing::AllOf(testing::Gt(2000), testing::Lt(30000)));
    // Samples are interleaved, so this compares the first channel of the first and last frames: of
    // 10 stereo samples, numbers 0 and 8.
    EXPECT_NEAR(samples.front(), samples[samples.size() - wave.Channels()], 400);
    ++count;
  }
  // Without this, an empty listing would let the test pass unchecked.
  EXPECT_GT(count, 0);
}

TEST(Audio, AMissingOrBrokenClipIsAnError) {
  EXPECT_THROW(Assets::Load<AudioClip>("audio/effects/no-such-clip"), ContentError);

  const std::filesystem::path file = testing::TempDir() + fmt::format("clip-{}.wav", getpid());
  for (const std::size_t length : {0, 30, 100}) {
    // The temporary stream closes at the end of the statement, so the bytes are on disk before
    // WaveFile reads them.
    std::ofstream(file) << Assets::ReadFile("audio/effects/wave-start.wav").substr(0, length);
    EXPECT_THROW(WaveFile{file}, std::runtime_error) << length;
  }
  std::filesystem::remove(file);
}

}  // namespace
}  // namespace engine
