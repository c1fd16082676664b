#include "app/energy/EnergyService.h"
#include "app/services/ServiceField.h"
#include "engine/assets/Documents.h"
#include "sdk/notifications/INotificationTrigger.h"
#include "sdk/notifications/NotificationConfigs.h"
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

  FIELDS(Required(energyCount))

  friend void CheckEnergyCountsAreReached();
};

/// Fires once the player has been away for some hours.
class OfflineDuration final : public INotificationTrigger {
  std::optional<DateTime> TryGetTriggerTime() override {
    return TimeService::GetLocalTime() + std::chrono::hours{offlineHours};
  }

  /// From an hour to a month.
  int offlineHours = 0;

  FIELDS(Within(Required(offlineHours), 1, 720))
};

/// Regeneration stops at the cap, so a notification for more energy than that would never be sent.
void CheckEnergyCountsAreReached() {
  const auto loaded = Assets::Loaded();
  const auto isEnergy = [](const Asset* asset) { return dynamic_cast<const EnergyService*>(asset) != nullptr; };
  const auto energy = std::ranges::find_if(loaded, isEnergy);
  if (energy == loaded.end()) return;
  const int cap = static_cast<const EnergyService*>(*energy)->MaxEnergyCap();
  for (const Asset* asset : loaded) {
    const auto* notification = dynamic_cast<const sdk::MobileNotificationConfig*>(asset);
    const auto* trigger = notification ? dynamic_cast<const EnergyAmount*>(notification->Trigger()) : nullptr;
    if (!trigger || (trigger->energyCount >= 1 && trigger->energyCount <= cap)) continue;
    Assets::RefuseValue(&trigger->energyCount, *trigger, "energyCount",
                        fmt::format("{}, as regeneration stops at {}, the maxEnergyCap of {}",
                                    OutOfBounds(trigger->energyCount, 1, cap), cap, (*energy)->Path()));
  }
}

REGISTER_TYPE(EnergyAmount, OfflineDuration);
REGISTER_CONTENT_CHECK(CheckEnergyCountsAreReached);

}  // namespace app
