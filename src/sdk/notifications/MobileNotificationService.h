#pragma once

#include "sdk/Prelude.h"

namespace sdk {

class MobileNotificationConfig;

/// Schedules the device's local notifications. Every start-up cancels those that are still to come.
namespace MobileNotificationService {

Task<> Initialize(CancellationToken token);
void Dispose();

/// Schedules each configured notification whose trigger gives a time.
void ScheduleNotifications();
void ScheduleNotification(const MobileNotificationConfig& notification);
void CancelNotifications();

}  // namespace MobileNotificationService
}  // namespace sdk
