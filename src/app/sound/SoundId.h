#pragma once

#include "app/ids/Names.h"

namespace app {

struct SoundKind {
  static constexpr char What[] = "sound";
  static std::vector<std::string> Known();
  /// The sounds of the code's own table, which the id configuration's Sound context lists for the authoring tools.
  static std::vector<std::string> Vocabulary();
  /// Notes the sounds that the code plays, as the id configuration lists them, as names asked for there.
  static void NoteSoundsThatTheCodePlays();
};

/// The type of an authored field that names a sound, which must be one of the sound service's: the game would just
/// stay silent.
using SoundId = IdOf<SoundKind>;

}  // namespace app
