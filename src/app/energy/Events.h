#pragma once

#include "sdk/events/EventBus.h"

namespace app {

/// The player has bought energy; that from a video does not count.
struct PurchaseEnergyEvent {};

}  // namespace app
