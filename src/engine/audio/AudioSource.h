#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioDevice.h"
#include "engine/scene/Component.h"

namespace engine {

/// Plays one clip at a time, in real time whatever the time scale. A source is cheap: it holds one of the device's
/// voices only while it sounds. When voices run short the least important sources play on unheard, and still end on
/// time. Disabling a source stops it.
class AudioSource final : public Component {
 public:
  AudioClip* Clip() const { return clip; }
  /// Stops what is playing.
  void SetClip(AudioClip* value);

  bool Loop() const { return loop; }
  void SetLoop(bool value);

  /// From 0 to 1.
  float Volume() const { return volume; }
  void SetVolume(float value);

  /// The speed of playing: 2 is an octave higher and half as long.
  float Pitch() const { return pitch; }
  void SetPitch(float value);

  /// From 0, the most important, to 256.
  int Priority() const { return priority; }
  void SetPriority(int value) { priority = value; }

  /// Starts from the beginning. Does nothing without a clip, or while the source is not live.
  void Play();
  void Stop();
  void Pause();
  void UnPause();

  /// False while paused.
  bool IsPlaying() const { return _state == State::Playing; }
  bool HasVoice() const { return _voice != nullptr; }

  /// For the loop: lets the frame's time pass for every playing source, and hands out the voices that came free.
  static void AdvanceAll();

 private:
  enum class State { Stopped, Playing, Paused };

  void OnDisable() override { Stop(); }

  void SetState(State state);
  void Advance(float seconds);
  void ClaimVoice();
  void UpdateVoice();
  Voice::Settings VoiceSettings() const;

  AudioClip* clip = nullptr;
  bool loop = false;
  float volume = 1.f;
  float pitch = 1.f;
  int priority = 128;

  State _state = State::Stopped;
  float _position = 0.f;
  std::unique_ptr<Voice> _voice;

  FIELDS(clip, loop, volume, pitch, priority)
};

}  // namespace engine
