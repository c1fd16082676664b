/*
 * Schedules wood drops at the start of a wave. The mill listens for that event while enabled, and
 * DropWood builds one sequence that walks through the drop points in order.
 */
#include "ingame/buildings/WoodMillController.h"

#include "engine/tween/Tweens.h"
#include "ingame/waves/Events.h"
#include "ingame/wood/WoodService.h"

namespace ingame {

REGISTER_TYPE(WoodMillController);

void WoodMillController::Spawn(bool isRespawn) {
  BuildingController::Spawn(isRespawn);
  PlaySpawnAnimation();
}

void WoodMillController::OnEnable() { EventBus<WaveStartedEvent>::Register({this, &WoodMillController::DropWood}); }

void WoodMillController::OnDisable() {
  BuildingController::OnDisable();
  EventBus<WaveStartedEvent>::Deregister({this, &WoodMillController::DropWood});
}

void WoodMillController::DropWood() {
  const Sequence drops = Tweens::Sequence();
  for (const Transform* point : dropPointTransforms) {
    // The position is taken when the sequence is built, so a point that moves later does not shift
    // its drop.
    drops.AppendCallback({this, [this, at = point->Position()] { _woodDropService->DropOneWoodAtPosition(at); }});
    // Before easing, three points at 0.5 drop at 0, 0.5 and 1.
    drops.AppendInterval(intervalBetweenDrops);
  }
  drops.SetEase(dropSequenceEase);
}

}  // namespace ingame
