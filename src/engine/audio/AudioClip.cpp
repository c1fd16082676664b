/*
 * Loads clips named under "audio/" from their .wav files, throwing ContentError when there is
 * none, and registers at start-up both this loader and the extensions that a .wav is built from.
 */
#include "engine/audio/AudioClip.h"

#include <fmt/format.h>

#include "engine/assets/BuiltFiles.h"
#include "engine/core/Registration.h"

namespace engine {
namespace {

std::unique_ptr<Asset> LoadClip(const std::string& path) {
  const auto file = Assets::FindFile(path + ".wav");
  if (!file) {
    throw ContentError(
        fmt::format("there is no audio clip \"{0}\": the build makes one from {0}.recipe or {0}.abc", path));
  }
  return std::make_unique<AudioClip>(WaveFile(*file));
}

}  // namespace

RUN_AT_START(Assets::AddSource("audio/", LoadClip));
RUN_AT_START(Assets::AddBuiltFrom(".wav", {".recipe", ".abc"}));

}  // namespace engine
