/*
 * Picks the clip and the pitch for one play of a sound.
 */
#include "app/sound/PlaySoundSettings.h"

#include "sdk/logger/Logger.h"

namespace app {

AudioClip* PlaySoundSettings::SelectSound() {
  if (audioClips.empty()) {
    Logger::LogError("PlaySoundSettings", id + " sound has no sound clips. Can not play sound!");
    return nullptr;
  }
  if (audioClips.size() == 1) return audioClips.front();
  // With three clips the count picks 0, 1, 2, then 0 again; it carries on from play to play.
  if (soundSelectType == SoundSelectType::InOrder) return audioClips[_soundSelectionCount++ % audioClips.size()];
  return audioClips[Random::Range(0, static_cast<int>(audioClips.size()))];
}

float PlaySoundSettings::DrawPitch() const {
  return addRandomPitchValue ? pitch + Random::Range(randomPitchToAddMinMax.min, randomPitchToAddMinMax.max) : pitch;
}

}  // namespace app
