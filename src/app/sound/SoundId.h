#pragma once

#include "app/ids/Names.h"

namespace app {

struct SoundKind {
  static constexpr char What[] = "sound";
  static std::vector<std::string> Known();
};

/// The type of an authored field that names a sound, which must be one of the sound service's: the game would just
/// stay silent.
using SoundId = IdOf<SoundKind>;

}  // namespace app
