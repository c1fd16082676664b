#pragma once

#include "sdk/events/EventBus.h"

namespace app {

/// The player is in the meta game for the first time on this UTC day.
struct LogInEvent {};

}  // namespace app
