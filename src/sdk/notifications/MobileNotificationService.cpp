/*
 * Passes requests to whatever platform the loaded config holds, and supplies one that logs instead
 * of scheduling. Initialize must come first: until then, and again after Dispose, there is no
 * config and every request does nothing. The service itself does not look at trigger times; the
 * platform asks each notification for its own.
 */
#include "sdk/notifications/MobileNotificationService.h"

#include "sdk/logger/Logger.h"
#include "sdk/notifications/NotificationConfigs.h"

namespace sdk {

/// The platform for where there is no phone: it logs what one would be asked to do.
class EditorNotificationPlatform final : public INotificationPlatform {
 public:
  Task<> Initialize() override { return Tasks::DelayUnscaled(0.1f); }

  void ScheduleNotification(const MobileNotificationConfig& notification) override {
    const std::optional<DateTime> time = notification.TryGetNotificationTriggerTime();
    // No trigger, or one without a time, means that nothing is logged.
    if (!time) return;
    Logger::ConditionalLog(
        this, enableConsoleLogs,
        fmt::format("Scheduling notification: {}... Trigger time: {}", notification.Name(), time->ToString()));
  }

  void CancelAllNotifications() override {
    Logger::ConditionalLog(this, enableConsoleLogs, "Cancelling all notifications");
  }

  void Dispose() override {}

 private:
  bool enableConsoleLogs = false;

  FIELDS(enableConsoleLogs)
};

REGISTER_TYPE(MobileNotificationConfig, NotificationServiceConfig, EditorNotificationPlatform);

}  // namespace sdk

namespace sdk::MobileNotificationService {
namespace {

const NotificationServiceConfig* config = nullptr;

INotificationPlatform* Platform() { return config ? config->platform.get() : nullptr; }

}  // namespace

Task<> Initialize(CancellationToken token) {
  token.ThrowIfCancelled();
  // Set before the wait, since Platform() reads it; a cancellation during the wait throws with it
  // still set, until Dispose clears it.
  config = &ConfigLoader::Load<NotificationServiceConfig>();
  if (Platform()) co_await Platform()->Initialize();
  token.ThrowIfCancelled();
  CancelNotifications();
}

void Dispose() {
  // The platform must go first, as it is reached through config.
  if (Platform()) Platform()->Dispose();
  config = nullptr;
}

void ScheduleNotifications() {
  if (!config) return;
  for (const MobileNotificationConfig* notification : config->notificationConfigs) ScheduleNotification(*notification);
}

void ScheduleNotification(const MobileNotificationConfig& notification) {
  if (Platform()) Platform()->ScheduleNotification(notification);
}

void CancelNotifications() {
  if (Platform()) Platform()->CancelAllNotifications();
}

}  // namespace sdk::MobileNotificationService
