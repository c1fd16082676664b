#pragma once

#include "app/ids/Names.h"

namespace app {

/// How the game plays a sound that a field names: once, as an effect; as an effect until the code stops it, as an
/// interactable's while the player stands on it; or as music, which is stopped as its scene is left.
enum class SoundPlay { Once, UntilStopped, AsMusic };

struct SoundKind {
  static constexpr char What[] = "sound";
  /// Remembers, as a field names a sound, how the game plays it there: a looping sound needs a play that stops it, and
  /// music the music channel. The first place of each way is kept.
  static void Noted(const std::string& id, const std::string& place) { NotePlay(id, SoundPlay::Once, place); }
  static void NotePlay(const std::string& id, SoundPlay play, const std::string& place);
  static std::vector<std::string> Known();
  /// The sounds of the code's own table, which the id configuration's Sound context lists for the authoring tools.
  static std::vector<std::string> Vocabulary();
  /// Notes the sounds that the code plays, as the id configuration lists them, as names asked for there.
  static void NoteSoundsThatTheCodePlays();
};

/// The type of an authored field that names a sound, which must be one of the sound service's: the game would just
/// stay silent.
using SoundId = IdOf<SoundKind>;

/// A sound that the game plays until it stops it, as an interactable's interaction sound: the only effect that may
/// loop.
struct StoppedSoundKind : SoundKind {
  static void Noted(const std::string& id, const std::string& place) { NotePlay(id, SoundPlay::UntilStopped, place); }
};
using StoppedSoundId = IdOf<StoppedSoundKind>;

/// The music of a scene, which the game plays until the scene is left, on the music channel.
struct MusicKind : SoundKind {
  static void Noted(const std::string& id, const std::string& place) { NotePlay(id, SoundPlay::AsMusic, place); }
};
using MusicId = IdOf<MusicKind>;

}  // namespace app
