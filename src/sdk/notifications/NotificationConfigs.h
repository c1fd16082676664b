#pragma once

#include "engine/text/Localization.h"
#include "sdk/core/ConfigLoader.h"
#include "sdk/notifications/INotificationTrigger.h"

namespace sdk {

/// One local notification: what it says, and what decides when.
class MobileNotificationConfig final : public Asset {
 public:
  /// The same for one asset throughout a run, so that scheduling it again replaces it.
  int NotificationId() const { return static_cast<int>(std::hash<std::string>{}(Name())); }
  std::string Text() const { return textLocalized.Resolve(); }

  std::optional<DateTime> TryGetNotificationTriggerTime() const {
    return notificationTrigger ? notificationTrigger->TryGetTriggerTime() : std::nullopt;
  }
  const INotificationTrigger* Trigger() const { return notificationTrigger.get(); }

 private:
  PositionalText<0> textLocalized;
  std::shared_ptr<INotificationTrigger> notificationTrigger;

  FIELDS(Required(textLocalized), notificationTrigger)
};

/// What shows a device's local notifications.
class INotificationPlatform : public Object {
 public:
  /// Ends once the player has answered any request for permission.
  virtual Task<> Initialize() = 0;
  virtual void ScheduleNotification(const MobileNotificationConfig& notification) = 0;
  virtual void CancelAllNotifications() = 0;
  virtual void Dispose() = 0;
};

/// The local notifications that the game schedules, and the platform that shows them. Each is told apart by its id,
/// its name's hash, so no two have one name.
class NotificationServiceConfig final : public BaseSdkConfig {
 public:
  std::vector<MobileNotificationConfig*> notificationConfigs;
  std::shared_ptr<INotificationPlatform> platform;

  FIELDS(Distinct(notificationConfigs, "assetName"), platform)
};

}  // namespace sdk
