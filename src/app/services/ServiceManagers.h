#pragma once

#include "app/services/Events.h"
#include "sdk/Prelude.h"

namespace app {

/// Runs the meta-game services for as long as its scene is loaded. It is the scene's first object.
class MetaGameServiceManager final : public Component {
  void OnCreate() override;
  void OnDisable() override;
};

/// Runs the in-game services for as long as its scene is loaded. It is the scene's first object.
class InGameServiceManager final : public Component {
  void OnCreate() override;
  void OnDisable() override;
};

/// A component that starts only when all services of a context have.
class ServiceDependentComponent : public Component {
 protected:
  virtual std::string_view ServiceContextTypeName() const = 0;
  virtual void Initialize() = 0;
  virtual void Dispose() = 0;

  void OnCreate() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  void CheckContext(const AllServicesReadyEvent& event);

  bool _isInitialized = false;
};

}  // namespace app
