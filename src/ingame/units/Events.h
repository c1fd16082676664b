#pragma once

#include "sdk/events/EventBus.h"

namespace ingame {

class UnitController;

/// A unit was put into play, or revived. It is active and at full health, but not yet alive.
struct UnitSpawnedEvent {
  Ref<UnitController> Unit;
};

/// A hit was processed. The amount is 0 for a miss or a block, and may exceed the health that was left.
struct UnitDamagedEvent {
  Ref<UnitController> Unit;
  int DamageAmount = 0;
};

struct UnitHealthChangedEvent {
  Ref<UnitController> Unit;
};

struct UnitDiedEvent {
  Ref<UnitController> Unit;
  Vec2 Position{0.f};
};

/// A unit is going back to its pool, or away with its scene. It is still listed as active.
struct UnitDisabledEvent {
  Ref<UnitController> Unit;
};

/// A new building stands on a former building spot. An upgrade does not count.
struct BuildingBuildEvent {};

}  // namespace ingame
