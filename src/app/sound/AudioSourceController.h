#pragma once

#include "app/sound/PlaySoundSettings.h"
#include "engine/tween/Tween.h"

namespace engine {
class AudioSource;
}

namespace app {

/// One pooled audio source. Every play completes exactly once: at the clip's end, at a stop, or when its fade-out
/// ends or is killed.
class AudioSourceController final : public Component {
 public:
  static constexpr float SoundFadeOutDuration = 0.5f;

  void Play(const PlaySoundSettings& settings, AudioClip* clip, float masterLevel,
            Callback<AudioSourceController&> onComplete);
  void Pause();
  void UnPause();
  void UpdateVolume(float masterLevel);

  /// A second stop cuts a running fade short.
  void Stop(bool fade);

  const PlaySoundSettings& Settings() const { return *_settings; }

  /// Scaled seconds since the play began.
  float CurrentDuration() const { return static_cast<float>(Time::Now() - _startTime); }

 private:
  void OnUpdate() override;
  void OnDisable() override;
  void OnComplete();

  Ref<AudioSource> audioSource;
  const PlaySoundSettings* _settings = nullptr;
  Callback<AudioSourceController&> _onComplete;
  Tween _fadeTween;
  double _startTime = 0;
  bool _isActive = false;
  bool _isPaused = false;

  FIELDS(audioSource)
};

}  // namespace app
