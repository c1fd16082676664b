/*
 * Hands out one empty list for both queries, and clearing only writes a log line, so registered
 * handlers stay.
 */
#include "sdk/events/EventBusUtil.h"

namespace sdk {

const std::vector<std::type_index>& EventBusUtil::EventTypes() {
  static const std::vector<std::type_index> none;
  return none;
}

const std::vector<std::type_index>& EventBusUtil::EventBusTypes() { return EventTypes(); }

void EventBusUtil::ClearAllBuses() { Log::Info("Clearing all buses..."); }

}  // namespace sdk
