#include "app/energy/EnergyService.h"
#include "app/services/ServiceField.h"
#include "sdk/notifications/INotificationTrigger.h"
#include "sdk/time/TimeService.h"

namespace app {

/// Fires when regeneration has brought the energy up to a count.
class EnergyAmount final : public INotificationTrigger {
  std::optional<DateTime> TryGetTriggerTime() override {
    // The game can be put away before its services have started.
    if (!_energyService.IsInitialized()) return std::nullopt;
    return _energyService->TryGetTargetCountReachTime(energyCount);
  }

  int energyCount = 0;
  AppServiceField<EnergyService> _energyService;

  FIELDS(energyCount)
};

/// Fires once the player has been away for some hours.
class OfflineDuration final : public INotificationTrigger {
  std::optional<DateTime> TryGetTriggerTime() override {
    return TimeService::GetLocalTime() + std::chrono::hours{offlineHours};
  }

  int offlineHours = 0;

  FIELDS(offlineHours)
};

REGISTER_TYPE(EnergyAmount, OfflineDuration);

}  // namespace app
