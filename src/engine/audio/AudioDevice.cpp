#include "engine/audio/AudioDevice.h"

#include <algorithm>
#include <array>
#include <unordered_map>

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>
#include <alsa/asoundlib.h>

#include "engine/audio/WaveFile.h"

namespace engine {
namespace {

/// The open device. Voices hold its sources weakly, which is how they learn that it was closed.
struct Output {
  ALCdevice* device = nullptr;
  ALCcontext* context = nullptr;
  bool isLoopback = false;
  std::array<ALuint, AudioDevice::VoiceCount> sources{};
  std::unordered_map<const WaveFile*, ALuint> buffers;

  ~Output() {
    alDeleteSources(AudioDevice::VoiceCount, sources.data());
    for (const auto& [wave, buffer] : buffers) alDeleteBuffers(1, &buffer);
    alcMakeContextCurrent(nullptr);
    alcDestroyContext(context);
    alcCloseDevice(device);
  }

  ALuint BufferOf(const WaveFile& wave) {
    auto [entry, isNew] = buffers.try_emplace(&wave);
    if (isNew) {
      const std::vector<std::int16_t> samples = wave.ReadSamples();
      alGenBuffers(1, &entry->second);
      alBufferData(entry->second, wave.Channels() == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16, samples.data(),
                   static_cast<ALsizei>(samples.size() * sizeof(std::int16_t)), wave.SampleRate());
    }
    return entry->second;
  }
};

std::shared_ptr<Output> output;

bool Adopt(ALCdevice* device, const ALCint* attributes) {
  if (!device) return false;
  ALCcontext* context = alcCreateContext(device, attributes);
  if (!context) {
    alcCloseDevice(device);
    return false;
  }
  alcMakeContextCurrent(context);

  output = std::make_shared<Output>();
  output->device = device;
  output->context = context;
  alGenSources(AudioDevice::VoiceCount, output->sources.data());
  return true;
}

ALint Query(ALuint source, ALenum property) {
  ALint value = 0;
  alGetSourcei(source, property, &value);
  return value;
}

bool IsFree(ALuint source) { return Query(source, AL_BUFFER) == 0; }

void IgnoreAlsaError(const char* /*file*/, int /*line*/, const char* /*function*/, int /*error*/,
                     const char* /*format*/, ...) {}

/// A machine without a sound card is common, and the game says so in one line of its own: the libraries' own lines
/// about the devices they tried are kept off standard error, unless a developer asks OpenAL for them by its variable.
/// Once only, at the first open, which comes before any worker thread that could read the environment.
void QuietenSoundLibraries() {
  static const bool isQuiet = [] {
    setenv("ALSOFT_LOGLEVEL", "0", 0);
    snd_lib_error_set_handler(IgnoreAlsaError);
    return true;
  }();
  (void)isQuiet;
}

}  // namespace

bool AudioDevice::Open() {
  Close();
  QuietenSoundLibraries();
  return Adopt(alcOpenDevice(nullptr), nullptr);
}

bool AudioDevice::OpenLoopback() {
  Close();
  QuietenSoundLibraries();
  // clang-format off
  const ALCint attributes[] = {ALC_FORMAT_CHANNELS_SOFT, ALC_MONO_SOFT,
                               ALC_FORMAT_TYPE_SOFT, ALC_FLOAT_SOFT,
                               ALC_FREQUENCY, LoopbackSampleRate, 0};
  // clang-format on
  if (!Adopt(alcLoopbackOpenDeviceSOFT(nullptr), attributes)) return false;
  output->isLoopback = true;
  return true;
}

void AudioDevice::Close() { output.reset(); }

bool AudioDevice::IsOpen() { return output != nullptr; }

std::vector<float> AudioDevice::Listen(float seconds) {
  std::vector<float> samples(static_cast<std::size_t>(seconds * LoopbackSampleRate));
  if (output && output->isLoopback) {
    alcRenderSamplesSOFT(output->device, samples.data(), static_cast<ALCsizei>(samples.size()));
  }
  return samples;
}

std::unique_ptr<Voice> Voice::Start(const WaveFile& wave, float offset, const Settings& settings) {
  if (!output) return nullptr;
  const auto source = std::ranges::find_if(output->sources, IsFree);
  if (source == output->sources.end()) return nullptr;

  std::unique_ptr<Voice> voice(new Voice(std::shared_ptr<ALuint>(output, &*source)));
  alSourcei(*source, AL_BUFFER, static_cast<ALint>(output->BufferOf(wave)));
  alSourcef(*source, AL_SEC_OFFSET, offset);
  voice->Apply(settings);
  alSourcePlay(*source);
  return voice;
}

Voice::~Voice() {
  if (const auto source = _source.lock()) {
    alSourceStop(*source);
    alSourcei(*source, AL_BUFFER, 0);
  }
}

void Voice::Apply(const Settings& settings) {
  if (const auto source = _source.lock()) {
    alSourcef(*source, AL_GAIN, settings.volume);
    alSourcef(*source, AL_PITCH, settings.pitch);
    alSourcei(*source, AL_LOOPING, settings.loop);
  }
}

bool Voice::IsFinished() const {
  const auto source = _source.lock();
  return !source || Query(*source, AL_SOURCE_STATE) != AL_PLAYING;
}

}  // namespace engine
