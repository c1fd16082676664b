/*
 * Moves each playing source along its clip by unscaled frame time, whether or not it has a voice,
 * so an unheard clip still ends. Changes of state go through SetState, which lists a source in
 * `playing` exactly while it plays and drops its voice when it leaves that state. AdvanceAll first
 * advances the sources, which may free voices, and then lets voiceless loops claim one.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Time.h"
#include "engine/scene/Loop.h"

namespace engine {
namespace {

constexpr float LowestPitch = 0.01f;

/// Oldest first.
std::vector<Ref<AudioSource>> playing;

}  // namespace

REGISTER_TYPE(AudioSource);
RUN_IN_PHASE(Phase::Input, AudioSource::AdvanceAll);

void AudioSource::SetClip(AudioClip* value) {
  Stop();
  clip = value;
}

void AudioSource::SetLoop(bool value) {
  loop = value;
  UpdateVoice();
}

void AudioSource::SetVolume(float value) {
  volume = std::clamp(value, 0.f, 1.f);
  UpdateVoice();
}

void AudioSource::SetPitch(float value) {
  pitch = value;
  UpdateVoice();
}

void AudioSource::Play() {
  Stop();
  if (clip && IsLive()) SetState(State::Playing);
}

void AudioSource::Stop() {
  SetState(State::Stopped);
  _position = 0.f;
}

void AudioSource::Pause() {
  if (_state == State::Playing) SetState(State::Paused);
}

void AudioSource::UnPause() {
  if (_state == State::Paused) SetState(State::Playing);
}

void AudioSource::AdvanceAll() {
  // Goes over a copy, because a source that ends removes itself from `playing`.
  for (AudioSource* source : std::vector(playing)) source->Advance(Time::UnscaledDelta());

  // A short clip that lost its voice stays silent, since its tail alone would only click.
  for (AudioSource* source : playing) {
    if (source->loop && !source->_voice) source->ClaimVoice();
  }
}

void AudioSource::SetState(State state) {
  if (_state == State::Playing) {
    std::erase(playing, this);
    _voice.reset();
  }
  _state = state;
  if (_state == State::Playing) {
    playing.push_back(this);
    ClaimVoice();
  }
}

void AudioSource::Advance(float seconds) {
  // Uses the same clamped pitch as the voice: at pitch 2, half a second moves one second through
  // the clip.
  _position += seconds * VoiceSettings().pitch;
  if (loop && clip->Length() > 0.f) {
    _position = std::fmod(_position, clip->Length());
    if (_voice && _voice->IsFinished()) _voice.reset();
  } else if (_voice ? _voice->IsFinished() : _position >= clip->Length()) {
    Stop();
  }
}

void AudioSource::ClaimVoice() {
  if (!AudioDevice::IsOpen() || _position >= clip->Length()) return;
  _voice = Voice::Start(clip->Wave(), _position, VoiceSettings());
  if (_voice) return;

  // Among equals a loop counts for more than a short clip, and a fresh short clip for more than an old one.
  const auto expendability = [](const AudioSource* source) { return std::pair(source->priority, !source->loop); };
  AudioSource* weakest = nullptr;
  for (AudioSource* other : playing) {
    // The higher pair gives way first, so priority 200 loses its voice before 128. The strict
    // comparison keeps the oldest among equals.
    if (other->_voice && (!weakest || expendability(other) > expendability(weakest))) weakest = other;
  }
  if (!weakest || expendability(weakest) < expendability(this)) return;
  // Without this, equal loops would take each other's voices every frame, since AdvanceAll retries
  // for each voiceless loop.
  if (loop && expendability(weakest) == expendability(this)) return;

  weakest->_voice.reset();
  _voice = Voice::Start(clip->Wave(), _position, VoiceSettings());
}

void AudioSource::UpdateVoice() {
  if (_voice) _voice->Apply(VoiceSettings());
}

Voice::Settings AudioSource::VoiceSettings() const {
  return {.volume = volume, .pitch = std::max(pitch, LowestPitch), .loop = loop};
}

}  // namespace engine
