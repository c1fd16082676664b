#pragma once

#include "sdk/Prelude.h"

namespace engine {
class AudioClip;
}

namespace app {

/// A channel with a master level of its own.
enum class SoundContext { Sfx, BackgroundMusic };

enum class SoundSelectType { Random, InOrder };

/// One sound of the game: its clips, and how they are played.
struct PlaySoundSettings {
  /// The clip for the next play. Logs an error when there is none.
  AudioClip* SelectSound();

  /// The pitch for the next play.
  float DrawPitch() const;

  std::string id;
  std::vector<AudioClip*> audioClips;
  SoundSelectType soundSelectType = SoundSelectType::Random;
  SoundContext soundContext = SoundContext::Sfx;
  bool loop = false;
  int priority = 128;
  float volume = 1.f;
  float pitch = 1.f;
  bool addRandomPitchValue = false;
  Spread randomPitchToAddMinMax;

  /// A play is dropped while another of this sound, started fewer seconds ago, still sounds.
  float delayBetweenSameClips = 0.f;

 private:
  std::size_t _soundSelectionCount = 0;

  FIELDS(id, audioClips, soundSelectType, soundContext, loop, Within(priority, 0, 256), volume, pitch,
         addRandomPitchValue, randomPitchToAddMinMax, Within(delayBetweenSameClips, 0, 60))
};

}  // namespace app
