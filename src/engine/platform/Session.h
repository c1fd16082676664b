#pragma once

#include <filesystem>
#include <string>

namespace engine {

/// One run of the game, for whichever program drives it: making it opens the store and the sound and loads the first
/// scene, and its end takes all that down again. The content must be mounted. It needs no window.
class Session {
 public:
  struct Options {
    std::filesystem::path dataFolder;  ///< When empty, nothing is saved.
    bool cheats = false;
    bool sound = false;
    std::string firstScene;  ///< In place of the one that config/game names.
    /// Whether the content is checked first (REGISTER_BOOT_CHECK); off only for the SDK alone, over stand-in scenes
    /// that hold none of the game's parts.
    bool checksContent = true;
  };

  /// Throws `std::runtime_error`, with a line for the player, when the data folder or the first scene can't be used, or
  /// when content fails a check that the game runs as it boots (REGISTER_BOOT_CHECK).
  explicit Session(const Options& options);
  ~Session();

  Session(const Session&) = delete;
  Session& operator=(const Session&) = delete;
};

}  // namespace engine
