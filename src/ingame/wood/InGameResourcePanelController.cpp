#include "ingame/wood/InGameResourcePanelController.h"

#include "engine/text/Text.h"
#include "engine/tween/Tweens.h"
#include "ingame/wood/WoodService.h"

namespace ingame {

REGISTER_TYPE(WoodPanelController);
ASKS_WHEN_ENABLED(InGameResourcePanelController, WoodService);
// The wood service shows the level's wood on one panel, and flies collected wood to its icon.
REQUIRE_IN_SCENE("scenes/ingame", "Level UI/Safe Area/HUD/WoodPanel", WoodPanelController);

void InGameResourcePanelController::OnEnable() {
  resourceText->SetText(std::to_string(_inGameResourceService->CurrentResourceAmount()));
  _inGameResourceService->RegisterPanel(*this);
  EventBus<ResourceAmountChangedEvent>::Register({this, &InGameResourcePanelController::HandleResourceChange});
}

void InGameResourcePanelController::OnDisable() {
  EventBus<ResourceAmountChangedEvent>::Deregister({this, &InGameResourcePanelController::HandleResourceChange});
  _inGameResourceService->DeregisterPanel(*this);
  _tween.Kill(true);
}

void InGameResourcePanelController::HandleResourceChange(const ResourceAmountChangedEvent& event) {
  if (event.ResourceType != ResourceType()) return;

  // Completed, or a stream of pieces would leave the counter ever larger.
  _tween.Kill(true);
  _tween = Tweens::PunchScale(*animationParent, punchStrength, duration);
  resourceText->SetText(std::to_string(event.ResourceAmount));
}

}  // namespace ingame
