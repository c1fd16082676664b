#pragma once

#include "engine/assets/Assets.h"
#include "engine/audio/WaveFile.h"

namespace engine {

/// A sound or a piece of music. "audio/effects/coin-drop" is the clip that the build has made from the recipe or the
/// score of that name.
class AudioClip final : public Asset {
 public:
  explicit AudioClip(WaveFile wave) : _wave(std::move(wave)) {}

  /// In seconds, at pitch 1.
  float Length() const { return _wave.Seconds(); }
  const WaveFile& Wave() const { return _wave; }

 private:
  WaveFile _wave;
};

}  // namespace engine
