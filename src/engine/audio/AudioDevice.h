#pragma once

#include <memory>
#include <vector>

namespace engine {

class WaveFile;

/// The sound output. While none is open the game is silent, and everything else about sound works the same.
namespace AudioDevice {

/// How many clips can be heard at once.
inline constexpr int VoiceCount = 32;
inline constexpr int LoopbackSampleRate = 44100;

/// Opens the system's default output; false if there is none.
bool Open();
/// Opens an output that mixes only when `Listen` asks, so that a test can hear.
bool OpenLoopback();
void Close();
bool IsOpen();

/// Mixes the next stretch of the loopback output, as mono samples between -1 and 1.
std::vector<float> Listen(float seconds);

}  // namespace AudioDevice

/// One of the device's few real channels, sounding one clip for as long as this object lives. It may outlive the
/// device, and is then finished.
class Voice {
 public:
  struct Settings {
    float volume = 1.f;
    float pitch = 1.f;
    bool loop = false;
  };

  /// Starts `wave`, which must stay where it is, `offset` seconds in. Null if no voice is free.
  static std::unique_ptr<Voice> Start(const WaveFile& wave, float offset, const Settings& settings);

  Voice(const Voice&) = delete;
  Voice& operator=(const Voice&) = delete;
  ~Voice();

  void Apply(const Settings& settings);
  bool IsFinished() const;

 private:
  explicit Voice(std::weak_ptr<unsigned> source) : _source(std::move(source)) {}

  std::weak_ptr<unsigned> _source;
};

}  // namespace engine
