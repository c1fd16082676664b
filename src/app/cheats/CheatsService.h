#pragma once

#include "app/cheats/CheatsConfig.h"
#include "app/services/BaseService.h"

namespace sdk {
class OptionContainer;
}

namespace app {

/// While cheats are enabled it puts the game's options into the developer console, and listens to the keyboard.
class CheatsService final : public BaseService, public IAppService {
 public:
  static bool CanUseCheats();

  /// The config's switches hold whether or not cheats are enabled. They are off while this service is not running.
  static bool IsShowAllRangeCirclesActive();
  static bool InstantBuildActive();

  float SlowMoTimeScale() const { return cheatsConfig->slowMoTimeScale; }
  float FastForwardTimeScale() const { return cheatsConfig->fastForwardTimeScale; }

 private:
  void Initialize() override;

  CheatsConfig* cheatsConfig = nullptr;
  Ref<GameObject> _inputListener;
  std::shared_ptr<OptionContainer> _configOptions;

  FIELDS_WITH(BaseService, Required(cheatsConfig))
};

}  // namespace app
