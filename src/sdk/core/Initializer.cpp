#include "sdk/core/Core.h"
#include "sdk/core/Events.h"
#include "sdk/windows/LoadingScreen.h"
#include "sdk/windows/SdkWindows.h"

namespace sdk {

/// The boot scene's one job: runs the SDK's start-up behind the loading screen, then hands over to the entry scene.
class Initializer final : public Component {
  void OnCreate() override { Boot(); }

  void OnDisable() override {
    if (!_isInitializationComplete) _cancellationSource.Cancel();
  }

  Task<> Boot() {
    try {
      co_await loadingScreen->Show(false);
      Scenes::KeepAcrossScenes(GetGameObject());
      co_await Core::InitializeSdk({this, &Initializer::HandleInitializeProgressChange}, _cancellationSource.Token());
    } catch (const TaskCancelled&) {
      Log::Info("Initialization cancelled");
    } catch (const std::exception& exception) {
      Core::AbortStartUp(exception.what());
    }
  }

  void HandleInitializeProgressChange(float progress) {
    loadingScreen->SetLoadingFill(progress, {this, &Initializer::OnLoadingComplete}, false);
  }

  Task<> OnLoadingComplete() {
    if (std::exchange(_isInitializationComplete, true)) co_return;

    try {
      co_await SceneTransitionView::Instance()->Show(true);
      co_await loadingScreen->Hide(false);
      SceneTransitionView::Instance()->Hide();
      DestroyNow(&GetGameObject());
    } catch (const std::exception& exception) {
      Log::Error("Exception in the end of the start-up: {}", exception.what());
    }
    if (!Application::IsQuitting()) EventBus<SdkInitializationComplete>::Raise();
  }

  Ref<LoadingScreen> loadingScreen;
  bool _isInitializationComplete = false;
  CancellationSource _cancellationSource;

  FIELDS(Required(loadingScreen))
};

REGISTER_TYPE(Initializer);
// It starts everything: the first scene, which config/game names, holds it.
REQUIRE_IN_SCENE("scenes/boot", "Boot", Initializer);
// The run begins with the SDK's start-up, which leads to the entry scene and so to the app's services.
SCENE_ROLE_HOLDS("first", Initializer);

}  // namespace sdk
