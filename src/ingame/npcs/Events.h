#pragma once

#include "sdk/events/EventBus.h"

namespace ingame {

class NpcConfig;

/// The hero has walked up to an NPC. The config is that NPC's own copy, so compare ids.
struct NpcInteractedEvent {
  const ingame::NpcConfig* NpcConfig = nullptr;
};

}  // namespace ingame
