/*
 * Brings the SDK up step by step and takes it down again. InitializeSdk awaits the start-up steps
 * in order and reports progress; later steps rely on what earlier ones loaded, and the last one
 * changes to the entry scene. Shutdown runs Dispose if a start was ever attempted. The core config
 * and the initialized flag are shared by the steps and the queries below.
 */
#include "sdk/core/Core.h"

#include "engine/platform/Desktop.h"
#include "sdk/ads/AdsService.h"
#include "sdk/console/QuenloSDKCheats.h"
#include "sdk/core/CoreConfig.h"
#include "sdk/haptics/HapticService.h"
#include "sdk/iap/IapService.h"
#include "sdk/id/IdService.h"
#include "sdk/logger/Logger.h"
#include "sdk/notifications/MobileNotificationService.h"
#include "sdk/pool/ComponentPool.h"
#include "sdk/scene/SceneService.h"
#include "sdk/time/TimeService.h"
#include "sdk/tracking/TrackingService.h"

namespace sdk {
namespace {

bool isInitialized = false;
// Raised when start-up begins, so a quit before that disposes nothing, while one halfway through
// still cleans up.
bool disposesOnQuit = false;
CoreConfig* coreConfig = nullptr;
CancellationSource appLifetime;

/// The content is mounted before the first scene loads, so this only lets one frame draw the loading screen.
Task<> InitializeAssetSystem(CancellationToken token) {
  co_await Tasks::NextFrame(token);
  co_await Tasks::NextFrame(token);
}

Task<> LoadCoreConfig(CancellationToken) {
  if (!coreConfig) coreConfig = &ConfigLoader::Load<CoreConfig>();
  co_return;
}

Task<> TryInitializeDeveloperConsole(CancellationToken) {
  // Asks the config directly, because Core::CheatsEnabled() is still false during start-up.
  // LoadCoreConfig must have run before.
  if (!coreConfig->CheatsEnabled()) co_return;
  DeveloperConsole::Initialize();
  DeveloperConsole::AddOptionContainer(QuenloSDKCheats::Instance());
}

// The consent comes from the ad mediation, so this step has to follow AdsService::Initialize.
// Without a mediation the answer is no.
Task<> InitializeTracking(CancellationToken) { return TrackingService::Initialize(AdsService::AnalyticsConsent()); }

Task<> OnInitializeComplete(CancellationToken) {
  // Set before the printing is decided, since Core::CheatsEnabled() returns false until then.
  isInitialized = true;
  Logger::SetPrinting(Core::CheatsEnabled());
  TimeService::OnInitializationComplete();
  co_return;
}

Task<> ChangeToEntryScene(CancellationToken token) {
  constexpr bool useFade = false;
  return SceneService::ChangeScene(SceneService::QuenloSceneRef().sceneName, Core::EntrySceneRef().sceneName, {},
                                   useFade, token);
}

// The order matters: the config comes before the console that reads it, ads before tracking, and
// the scene change after everything has been marked as complete.
constexpr std::array StartUpSteps{
    InitializeAssetSystem,
    LoadCoreConfig,
    TryInitializeDeveloperConsole,
    IdService::Initialize,
    TimeService::Initialize,
    AdsService::Initialize,
    InitializeTracking,
    HapticService::Initialize,
    MobileNotificationService::Initialize,
    IapService::Initialize,
    SceneService::Initialize,
    ComponentPoolService::Initialize,
    OnInitializeComplete,
    ChangeToEntryScene,
};

/// Runs after the scenes have gone, since the game's services use the SDK while they are disposed.
void HandleApplicationQuit() {
  if (std::exchange(disposesOnQuit, false)) Core::Dispose();
}

}  // namespace

REGISTER_TYPE(CoreConfig);

void CoreConfig::Check() const {
  SceneService::RefuseUnlisted({entrySceneRef.sceneName});
  try {
    Scenes::CheckRole("entry", entrySceneRef.path);
  } catch (const ContentError& error) {
    // Told at its place, where the check of the scenes' names may find the same path.
    Assets::RefuseValue(&entrySceneRef.path, "entrySceneRef.path", error.what());
  }
}
// Quitting cancels the lifetime token, so that work waiting on it can stop before the shutdown
// phase.
RUN_AT_START(Application::Quitting().Add([] { appLifetime.Cancel(); }));
RUN_IN_PHASE(Phase::Shutdown, HandleApplicationQuit, -100);

Task<> Core::InitializeSdk(Callback<float> onProgressChanged, CancellationToken token) {
  disposesOnQuit = true;
  for (std::size_t i = 0; i < StartUpSteps.size(); ++i) {
    token.ThrowIfCancelled();
    co_await StartUpSteps[i](token);
    // With 14 steps, the first reports 1/14, about 0.07, and the last exactly 1. A step that
    // throws ends the loop, and no further progress is reported.
    onProgressChanged(static_cast<float>(i + 1) / static_cast<float>(StartUpSteps.size()));
  }
}

// Goes roughly backwards through the start-up, with ads ahead of tracking. It may follow an
// incomplete start, so each service has to bear being disposed without having been initialized.
void Core::Dispose() {
  ComponentPoolService::Dispose();
  SceneService::Dispose();
  IapService::Dispose();
  MobileNotificationService::Dispose();
  HapticService::Dispose();
  AdsService::Dispose();
  TrackingService::Dispose();
  TimeService::Dispose();
  IdService::Dispose();
  coreConfig = nullptr;
  isInitialized = false;
  // Comes last, so the services can still print while they are disposed.
  Logger::SetPrinting(false);
}

void Core::AbortStartUp(std::string_view reason) {
  Desktop::ShowMessage(fmt::format("The game could not start: {}", reason));
  Application::Quit(EXIT_FAILURE);
}

bool Core::Initialized() { return isInitialized; }
bool Core::CheatsEnabled() { return isInitialized && coreConfig && coreConfig->CheatsEnabled(); }
// Loads the config by itself instead of using coreConfig, so it also works before start-up and
// after Dispose.
const SceneRef& Core::EntrySceneRef() { return ConfigLoader::Load<CoreConfig>().EntrySceneRef(); }

CancellationToken AppLifetime::Token() { return appLifetime.Token(); }

}  // namespace sdk
