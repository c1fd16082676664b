#pragma once

#include "sdk/events/EventBus.h"

namespace sdk {

/// The clock's UTC date has changed, forwards or backwards.
struct NewDayEvent {
  DateTime Today;

  bool operator==(const NewDayEvent&) const = default;
};

/// The game was paused or resumed. Losing and regaining the focus raises none.
struct PauseStateChangedEvent {
  bool IsPaused = false;
};

}  // namespace sdk
