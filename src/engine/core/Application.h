#pragma once

#include <filesystem>
#include <optional>
#include <string_view>

#include "engine/core/Callback.h"

/// The running program as the game sees it: its options, its focus and its end.
namespace engine::Application {

/// What the command line and the game set for the whole run.
struct Settings {
  std::filesystem::path dataFolder;
  bool cheats = false;
  bool fullScreen = false;

  /// A cap on frames a second; the display paces them below it.
  int targetFrameRate = 60;
};

Settings& GetSettings();
std::string_view Version();

bool HasFocus();
void SetFocus(bool hasFocus);
Signal<bool>& FocusChanged();

/// Asks the program to end after this frame.
void Quit(int exitCode = 0);
std::optional<int> RequestedExitCode();

/// Fires once, before the scenes are taken down; from then on IsQuitting is true.
Signal<>& Quitting();
bool IsQuitting();
void AnnounceQuit();

}  // namespace engine::Application
