#pragma once

#include "sdk/events/EventBus.h"

namespace ingame {

enum class InGameResourceType { Wood };
enum class ChangeType { Spend, Earn };

/// Raised for every change of the amount, also for one that changes nothing.
struct ResourceAmountChangedEvent {
  /// The new total.
  int ResourceAmount = 0;
  ingame::ChangeType ChangeType = ingame::ChangeType::Earn;
  InGameResourceType ResourceType = InGameResourceType::Wood;
};

/// Asks for wood to be dropped at a place. Nothing raises it yet: monsters drop theirs through `WoodService`.
struct RequestWoodDropEvent {
  int Amount = 0;
  Vec2 Position{0.f};
};

}  // namespace ingame
