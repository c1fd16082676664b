#pragma once

#include "app/notifications/Notification.h"

namespace app {

/// The notification has just joined the active ones.
struct ShowNotificationEvent {
  app::Notification Notification;
};

/// The notification has just left the active ones.
struct HideNotificationEvent {
  app::Notification Notification;
};

/// The player has opened an item's details.
struct ItemSeenEvent {
  std::string GUID;
};

}  // namespace app
