#pragma once

#include "app/notifications/IdNotificationEvent.h"
#include "app/services/BaseService.h"

namespace app {

/// Runs the sources of badges, and keeps what they report for the badge views to read.
class NotificationService final : public BaseService, public IAppService {
 public:
  const Notifications& ActiveNotifications() const { return _activeNotifications; }

  void RegisterNotification(const Notification& notification) { _activeNotifications.insert(notification); }
  void DeregisterNotification(const Notification& notification) { _activeNotifications.erase(notification); }

 private:
  void Initialize() override;
  void Dispose() override;

  /// The kinds of badge that the game keeps, each once: a second of one kind would be told every event twice.
  std::vector<std::shared_ptr<INotificationEvent>> notificationEvents;
  Notifications _activeNotifications;

  FIELDS_WITH(BaseService, Distinct(notificationEvents, "type"))
};

}  // namespace app
