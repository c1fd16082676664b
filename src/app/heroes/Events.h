#pragma once

#include "sdk/events/EventBus.h"

namespace app {

/// A hero was selected, perhaps the current one again.
struct HeroSelectionChangeEvent {};

}  // namespace app
