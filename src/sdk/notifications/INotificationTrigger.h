#pragma once

#include "sdk/Prelude.h"

namespace sdk {

/// Decides when a local notification fires. The game supplies the kinds.
class INotificationTrigger : public Object {
 public:
  /// A local time, or none when the notification should not be scheduled now.
  virtual std::optional<DateTime> TryGetTriggerTime() = 0;
};

}  // namespace sdk
