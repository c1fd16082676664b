#pragma once

#include "app/level/FirstSession.h"

namespace engine {
class Camera;
}

namespace sdk {
class LoadingScreen;
}

namespace app {

/// Starts the game once the SDK is ready: first the app services, then the first run's intro or the meta game. It
/// stays for the whole run, and disposes the services at its end.
class AppManager final : public Component {
 public:
  const FirstSession& GetFirstSession() const { return firstSession; }

 private:
  void OnCreate() override;
  void OnDisable() override;
  void OnSdkInitializationComplete();
  void StartAppServices();
  void HandleServiceInitialized();
  void OnAppSceneComplete();

  Ref<Camera> appCamera;
  Ref<LoadingScreen> loadingScreen;
  FirstSession firstSession;
  bool _isAppSceneComplete = false;
  int _totalAppServiceCount = 0;

  FIELDS(Required(appCamera), Required(loadingScreen), firstSession)
};

}  // namespace app
