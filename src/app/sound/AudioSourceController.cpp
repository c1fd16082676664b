/*
 * Carries one audio source through a play and reports its end through a callback. A clip that runs
 * out, an immediate stop and a finished fade all lead to OnComplete, where the active flag lets
 * the first of them through and ignores later ones.
 */
#include "app/sound/AudioSourceController.h"

#include "engine/audio/AudioSource.h"
#include "engine/tween/Tweens.h"

namespace app {

REGISTER_TYPE(AudioSourceController);

void AudioSourceController::Play(const PlaySoundSettings& settings, AudioClip* clip, float masterLevel,
                                 Callback<AudioSourceController&> onComplete) {
  _settings = &settings;
  _onComplete = std::move(onComplete);
  _startTime = Time::Now();
  _isActive = true;
  _isPaused = false;

  audioSource->SetClip(clip);
  audioSource->SetLoop(settings.loop);
  audioSource->SetPriority(settings.priority);
  audioSource->SetPitch(settings.DrawPitch());
  UpdateVolume(masterLevel);
  audioSource->Play();
}

void AudioSourceController::Pause() {
  // Without the flag, OnUpdate would take the paused source for a finished one.
  _isPaused = true;
  audioSource->Pause();
}

void AudioSourceController::UnPause() {
  audioSource->UnPause();
  _isPaused = false;
}

// A sound's volume of 0.5 under a master level of 0.8 gives 0.4.
void AudioSourceController::UpdateVolume(float masterLevel) { audioSource->SetVolume(_settings->volume * masterLevel); }

void AudioSourceController::Stop(bool fade) {
  if (!fade || _fadeTween) {
    OnComplete();
    return;
  }
  _fadeTween = Tweens::To(*audioSource, &AudioSource::Volume, &AudioSource::SetVolume, 0.f, SoundFadeOutDuration)
                   .Unscaled()
                   .OnKill({this, &AudioSourceController::OnComplete});
}

void AudioSourceController::OnUpdate() {
  if (!_isPaused && !audioSource->IsPlaying()) OnComplete();
}

void AudioSourceController::OnDisable() {
  // Cleared before the kill below, whose OnKill leads to OnComplete and would otherwise run the
  // callback from here.
  _isActive = false;
  audioSource->SetClip(nullptr);
  std::exchange(_fadeTween, {}).Kill();
}

void AudioSourceController::OnComplete() {
  if (std::exchange(_isActive, false)) _onComplete(*this);
}

}  // namespace app
