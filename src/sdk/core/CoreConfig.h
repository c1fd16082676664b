#pragma once

#include "sdk/scene/SceneConfig.h"

namespace sdk {

/// Where the start-up leads, and whether this build has the developer cheats.
class CoreConfig final : public BaseSdkConfig {
 public:
  const SceneRef& EntrySceneRef() const { return entrySceneRef; }

  /// The program's `--cheats` option enables them too.
  bool CheatsEnabled() const { return cheatsEnabled || Application::GetSettings().cheats; }
  void EnableCheats(bool isEnabled) { cheatsEnabled = isEnabled; }

  void Check() const override;

 private:
  SceneRef entrySceneRef;
  bool cheatsEnabled = false;

  FIELDS(Required(entrySceneRef), cheatsEnabled)
};

}  // namespace sdk
