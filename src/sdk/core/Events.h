#pragma once

#include "sdk/events/EventBus.h"

namespace sdk {

/// The start-up is over and the loading screen has gone. Raised once a run.
struct SdkInitializationComplete {};

}  // namespace sdk
