/*
 * Starts and stops the badge sources: they all subscribe to the event bus before the first gets
 * its two callbacks and makes its initial evaluation, and Dispose ends the subscriptions.
 */
#include "app/notifications/NotificationService.h"

namespace app {

REGISTER_TYPE(NotificationService);

void NotificationService::Initialize() {
  for (const auto& kind : notificationEvents) kind->RegisterWithEventBus();
  for (const auto& kind : notificationEvents) {
    kind->SetRegistrationActions({this, &NotificationService::RegisterNotification},
                                 {this, &NotificationService::DeregisterNotification});
    kind->InitialEvaluation();
  }
}

void NotificationService::Dispose() {
  for (const auto& kind : notificationEvents) kind->DeregisterWithEventBus();
}

}  // namespace app
