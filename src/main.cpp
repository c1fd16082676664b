#include <CLI/CLI.hpp>

#include "engine/Engine.h"
#include "engine/platform/Desktop.h"
#include "engine/platform/FramePacer.h"
#include "engine/platform/Session.h"
#include "engine/platform/Window.h"
#include "engine/storage/Store.h"

using namespace engine;

namespace {

void DrawWindow() {
  Window& window = *Window::Current();
  if (window.IsMinimized()) return;
  window.Draw();
  window.Present();
}

int Play(Window& window, const Session::Options& options) try {
  Assets::MountDefault();
  const Session session(options);

  Loop::Add(Phase::Draw, DrawWindow);
  FramePacer pacer;
  for (;;) {
    if (const std::optional<int> exitCode = Application::RequestedExitCode()) return *exitCode;
    const float seconds = pacer.WaitForNextFrame(window);
    window.PumpEvents();
    Loop::Step(seconds);
  }
} catch (const std::exception& error) {
  Desktop::ShowMessage(error.what());
  return EXIT_FAILURE;
}

/// What is wrong with the command line, then the usage; the exit code is the usual one for that.
constexpr int WrongUsage = 2;

std::string WrongUsageMessage(const CLI::App* commandLine, const CLI::Error& error) {
  return fmt::format("{}\n\n{}", error.what(), commandLine->help());
}

/// A data folder without a name is a wrong command line; one that the file system does not let the game use, a name too
/// long for it included, is refused as the usual folder is, naming it.
const CLI::Validator NamedDataFolder(
    [](const std::string& folder) {
      return folder.empty() ? std::string("the folder's name is empty") : std::string();
    },
    "");

}  // namespace

int main(int argc, char** argv) try {
  Window::Options windowOptions{.title = "Tolvenmark"};
  Session::Options options{.sound = true};

  CLI::App commandLine("Tolvenmark, a hero tower-defense game");
  commandLine.failure_message(WrongUsageMessage);
  commandLine.set_version_flag("--version", fmt::format("Tolvenmark {}", Application::Version()));
  commandLine.add_option("--data-dir", options.dataFolder, "Where the save is kept")
      ->type_name("DIR")
      ->check(NamedDataFolder);
  commandLine.add_flag("--fullscreen", windowOptions.fullscreen, "Fill the desktop");
  commandLine.add_flag("--cheats", options.cheats, "Switch the developer's tools on");
  try {
    commandLine.parse(argc, argv);
  } catch (const CLI::ParseError& error) {
    // Help and the version print and succeed.
    return commandLine.exit(error) == EXIT_SUCCESS ? EXIT_SUCCESS : WrongUsage;
  }

  // However it was named, a folder that can't be used is told before a window opens.
  if (options.dataFolder.empty()) options.dataFolder = Desktop::UserDataFolder("tolvenmark");
  if (const std::optional<std::string> problem = Store::FolderProblem(options.dataFolder)) {
    Desktop::ShowMessage(Store::Refusal(options.dataFolder, *problem));
    return EXIT_FAILURE;
  }
  Window window(windowOptions);
  return Play(window, options);
} catch (const std::exception& error) {
  Desktop::ShowMessage(error.what());
  return EXIT_FAILURE;
}
