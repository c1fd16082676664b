#include "app/startup/AppManager.h"

#include "app/ids/IdContainer.h"
#include "app/ids/Names.h"
#include "app/intro/IntroCutSceneManager.h"
#include "app/level/LevelService.h"
#include "app/services/ServiceProvider.h"
#include "app/tracking/TrackingContexts.h"
#include "engine/render/Camera.h"
#include "engine/tween/Tweens.h"
#include "sdk/core/Core.h"
#include "sdk/core/Events.h"
#include "sdk/scene/SceneService.h"
#include "sdk/windows/LoadingScreen.h"

namespace app {
namespace {

/// High enough that the display sets the pace.
constexpr int TargetFrameRate = 1000;
/// Room made before the first screen for the tweens and sequences that play at once.
constexpr int TweenCapacity = 500;
constexpr int SequenceCapacity = 312;

/// The mode that the first session starts in; none where the scene that says it is refused elsewhere.
std::optional<GameModeId> FirstSessionStartMode() {
  const AppManager* manager = nullptr;
  try {
    manager = Assets::Load<GameObject>("scenes/app").GetComponentInChildren<AppManager>();
  } catch (const ContentError&) {
    return {};  // told where the scene is loaded
  }
  if (!manager) return {};  // told as the scene's requirement
  return manager->GetFirstSession().StartMode();
}

/// The mode that the first session starts in is the level service's, which the code asks for by its id.
void CheckFirstSessionHasItsMode() {
  const std::optional<GameModeId> startMode = FirstSessionStartMode();
  if (!startMode) return;
  for (const LevelService* service : Assets::LoadAll<LevelService>("config/services/app")) {
    service->RefuseWithoutMode(*startMode, "the first session starts in");
  }
}

/// The other modes open one after another from that one.
void CheckEachModeOpensOnce() {
  const std::optional<GameModeId> startMode = FirstSessionStartMode();
  if (!startMode) return;
  for (const LevelService* service : Assets::LoadAll<LevelService>("config/services/app")) {
    service->RefuseModeOpenedTwice(*startMode);
  }
}

}  // namespace

REGISTER_TYPE(AppManager);
REQUIRE_IN_SCENE("scenes/app", "App Manager", AppManager);
REGISTER_CONTENT_CHECK(CheckFirstSessionHasItsMode);
REGISTER_CONTENT_CHECK(CheckEachModeOpensOnce);
// The SDK's start-up hands over to it, and it starts the app's services.
SCENE_ROLE_HOLDS("entry", AppManager);

void AppManager::OnCreate() {
  Application::GetSettings().targetFrameRate = TargetFrameRate;
  Application::GetSettings().fullScreen = true;
  Tweens::SetCapacity(TweenCapacity, SequenceCapacity);
  EventBus<SdkInitializationComplete>::Register({this, &AppManager::OnSdkInitializationComplete});
}

void AppManager::OnDisable() {
  ServiceProvider& provider = ServiceProvider::Instance();
  provider.DisposeServices<IAppService>();
  provider.Dispose();
}

void AppManager::OnSdkInitializationComplete() {
  EventBus<SdkInitializationComplete>::Deregister({this, &AppManager::OnSdkInitializationComplete});
  try {
    StartAppServices();
  } catch (const std::exception& exception) {
    // Before the hand-over, nothing would ever lift the loading screen.
    if (_isAppSceneComplete) throw;
    Core::AbortStartUp(exception.what());
  }
}

void AppManager::StartAppServices() {
  ServiceProvider& provider = ServiceProvider::Instance();
  provider.Initialize();
  _totalAppServiceCount = provider.TotalServiceCount<IAppService>();
  provider.OnServiceInitializedEvent().Add({this, &AppManager::HandleServiceInitialized});
  provider.InitializeServices<IAppService>();
}

void AppManager::HandleServiceInitialized() {
  if (ServiceProvider::Instance().InitializedServiceCount<IAppService>() >= _totalAppServiceCount) OnAppSceneComplete();
}

void AppManager::OnAppSceneComplete() {
  if (std::exchange(_isAppSceneComplete, true)) return;
  TrackingService::LogEvent<AppTrackingContext>(IdContainer::Tracking::Event::App_loaded);
  ServiceProvider::Instance().OnServiceInitializedEvent().Remove({this, &AppManager::HandleServiceInitialized});
  Names::LogUnresolved();
  loadingScreen->Hide(/*animate=*/true);
  DestroyNow(&appCamera->GetGameObject());
  if (!firstSession.TryHandleFirstSession()) SceneService::AddScene(IdContainer::SceneNames::MetagameScene);
}

}  // namespace app
