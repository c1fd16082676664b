#pragma once

#include "sdk/core/ConfigLoader.h"

namespace sdk {

/// A scene's file, and the name that requests use for it.
struct SceneRef {
  /// Whether the scene is loaded or loading.
  bool IsLoaded() const;
  /// Whether it names no scene, as one left out.
  bool IsEmpty() const { return path.empty() && sceneName.empty(); }

  std::string path;
  std::string sceneName;

  FIELDS(Required(path), Required(sceneName))
};

/// The scenes of the game, the boot scene first.
class SceneConfig final : public BaseSdkConfig {
 public:
  void OnLoaded() override;
  void Check() const override;

  const SceneRef& QuenloSceneRef() const { return allScenes.front(); }

  std::vector<SceneRef> allScenes;

  FIELDS(Required(allScenes))
};

}  // namespace sdk
