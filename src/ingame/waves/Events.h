#pragma once

#include "sdk/events/EventBus.h"

namespace ingame {

struct WaveStartedEvent {};

}  // namespace ingame
