/*
 * Starts and ends a run of the game: settings, store and sound come first, then the content check
 * and the first scene. The constructor and destructor share one teardown, which stops the loop
 * before it closes the store.
 */
#include "engine/platform/Session.h"

#include "engine/Engine.h"
#include "engine/audio/AudioDevice.h"
#include "engine/platform/Desktop.h"
#include "engine/storage/Store.h"

namespace engine {
namespace {

/// What config/game says about the start of the game.
struct StartupConfig final : Asset {
  void Check() const override {
    try {
      Scenes::CheckRole("first", firstScene);
    } catch (const ContentError& error) {
      throw ContentError(fmt::format("firstScene: {}", error.what()));
    }
  }

  std::string firstScene;

  FIELDS(Required(firstScene))
};

void OpenStore(const std::filesystem::path& folder) {
  const Store::OpenResult result = Store::Open(folder);
  // A store that did not open ends the start with its notice as the error; one that opened with
  // something to tell only shows it.
  if (!result.opened) throw std::runtime_error(result.notice);
  if (!result.notice.empty()) Desktop::ShowMessage(result.notice);
}

void ShutDown() {
  Loop::Shutdown();
  Store::Close();
}

}  // namespace

REGISTER_TYPE(StartupConfig);

constexpr char StartupConfigPath[] = "config/game";
OPENS_BY_PATH(StartupConfigPath, StartupConfig);

Session::Session(const Options& options) {
  Application::GetSettings().dataFolder = options.dataFolder;
  Application::GetSettings().cheats = options.cheats;
  // This stands before the try block, so a store that can't be opened throws without running
  // ShutDown.
  if (!options.dataFolder.empty()) OpenStore(options.dataFolder);
  if (options.sound && !AudioDevice::Open()) Log::Info("There is no sound device, so the game plays silently");

  try {
    try {
      if (options.checksContent) Assets::CheckAtBoot();
    } catch (const ContentError& error) {
      throw ContentError(fmt::format("The game could not start: {}", error.what()));
    }
    Scenes::LoadNow(options.firstScene.empty() ? Assets::Load<StartupConfig>(StartupConfigPath).firstScene
                                               : options.firstScene);
  } catch (...) {
    // No destructor runs for an object whose constructor threw, so the teardown has to happen
    // here.
    ShutDown();
    throw;
  }
}

Session::~Session() { ShutDown(); }

}  // namespace engine
