/*
 * Finds the format and the sample data of a WAV file by walking its chunks, and keeps only the
 * offset and the frame count. ReadSamples opens the file again and reads from that offset, so the
 * file must stay in place and unchanged after construction.
 */
#include "engine/audio/WaveFile.h"

#include <fmt/format.h>

#include <bit>
#include <fstream>
#include <stdexcept>
#include <string_view>

namespace engine {
namespace {

// Headers and samples are copied straight into integers, and WAV stores them little-endian.
static_assert(std::endian::native == std::endian::little, "WAV data is read as it lies");

constexpr std::uint16_t PcmEncoding = 1;

/// The head of a chunk of a WAV file.
struct ChunkHeader {
  char id[4];
  std::uint32_t size;

  bool Is(std::string_view name) const { return std::string_view(id, sizeof id) == name; }
};

/// A WAV file's `fmt ` chunk.
struct Format {
  std::uint16_t encoding;
  std::uint16_t channels;
  std::uint32_t sampleRate;
  std::uint32_t bytesPerSecond;
  std::uint16_t bytesPerFrame;
  std::uint16_t bitsPerSample;

  bool IsSupported() const {
    return encoding == PcmEncoding && bitsPerSample == 16 && (channels == 1 || channels == 2) && sampleRate > 0;
  }
};

template <typename T>
T Read(std::istream& stream) {
  T value{};
  stream.read(reinterpret_cast<char*>(&value), sizeof value);
  return value;
}

}  // namespace

WaveFile::WaveFile(std::filesystem::path path) : _path(std::move(path)) {
  const auto fault = [this](std::string_view what) {
    return std::runtime_error(fmt::format("{} {}", _path.string(), what));
  };

  std::ifstream stream(_path, std::ios::binary);
  if (!stream) throw fault("can't be opened");
  if (!Read<ChunkHeader>(stream).Is("RIFF")) throw fault("is not a WAV file");
  // Passes over the form type that follows the RIFF id and size, to reach the first chunk.
  stream.ignore(4);

  Format format{};
  auto chunk = Read<ChunkHeader>(stream);
  while (stream && !chunk.Is("data")) {
    // Chunks are padded to an even length: after one of 5 bytes the next begins 6 bytes on.
    // Seeking there also skips any extra bytes of a longer format chunk.
    const std::streamoff next = stream.tellg() + std::streamoff{chunk.size} + std::streamoff{chunk.size % 2};
    if (chunk.Is("fmt ")) format = Read<Format>(stream);
    stream.seekg(next);
    chunk = Read<ChunkHeader>(stream);
  }

  _dataOffset = stream.tellg();
  // A file without a data chunk ends the loop with a failed stream and is caught here too.
  if (!stream || static_cast<std::uintmax_t>(_dataOffset) + chunk.size > std::filesystem::file_size(_path)) {
    throw fault("is cut short");
  }
  if (!format.IsSupported()) throw fault("is not 16-bit mono or stereo");

  _channels = format.channels;
  _sampleRate = static_cast<int>(format.sampleRate);
  // Divides only after the format check, which rules out zero channels. 400 bytes of stereo make
  // 100 frames.
  _frameCount = chunk.size / (format.channels * sizeof(std::int16_t));
}

float WaveFile::Seconds() const { return static_cast<float>(_frameCount) / static_cast<float>(_sampleRate); }

std::vector<std::int16_t> WaveFile::ReadSamples() const {
  // Starts as zeros, so samples that a short or failed read leaves untouched are silent.
  std::vector<std::int16_t> samples(_frameCount * static_cast<std::size_t>(_channels));
  std::ifstream stream(_path, std::ios::binary);
  stream.seekg(_dataOffset);
  stream.read(reinterpret_cast<char*>(samples.data()), std::ssize(samples) * std::streamsize{sizeof(std::int16_t)});
  return samples;
}

}  // namespace engine
