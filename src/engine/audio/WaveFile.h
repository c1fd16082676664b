#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

namespace engine {

/// A 16-bit mono or stereo WAV file. Opening it reads only the header, so a clip that is never heard costs no memory.
class WaveFile {
 public:
  /// Throws `std::runtime_error` if the file is missing, cut short or of another format.
  explicit WaveFile(std::filesystem::path path);

  int Channels() const { return _channels; }
  int SampleRate() const { return _sampleRate; }
  float Seconds() const;

  /// Channels are interleaved. What can no longer be read is silence.
  std::vector<std::int16_t> ReadSamples() const;

 private:
  std::filesystem::path _path;
  int _channels = 0;
  int _sampleRate = 0;
  std::streamoff _dataOffset = 0;
  std::size_t _frameCount = 0;
};

}  // namespace engine
