#pragma once

#include <typeindex>
#include <vector>

#include "sdk/Prelude.h"

namespace sdk {

/// The event types known at start-up, each with its bus, and a reset of every bus. Only the game's main module and
/// the one built before it are searched for event types, and this game keeps its events beside the features that
/// raise them, so both lists are empty and nothing is logged at start-up. No bus depends on them.
namespace EventBusUtil {

/// In the order found.
const std::vector<std::type_index>& EventTypes();
/// The bus of each event type, in the same order.
const std::vector<std::type_index>& EventBusTypes();

/// Logs the reset, and resets each listed bus that has a reset of its own. None has.
void ClearAllBuses();

}  // namespace EventBusUtil
}  // namespace sdk
