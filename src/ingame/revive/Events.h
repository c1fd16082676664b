#pragma once

#include "sdk/events/EventBus.h"

namespace ingame {

/// A revive was declined for a unit of this category. Nothing raises it yet: the level ends through the callback
/// handed to `ReviveService::TryShowReviveWindow`.
struct ReviveFailedEvent {
  std::string CategoryId;
};

}  // namespace ingame
