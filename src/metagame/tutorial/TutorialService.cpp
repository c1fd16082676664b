#include "metagame/tutorial/TutorialService.h"

#include "app/buttons/ButtonService.h"
#include "engine/ui/Controls.h"
#include "metagame/tutorial/TargetGuide.h"

namespace metagame {

REGISTER_TYPE(TutorialService, TutorialConfig, TutorialStep);

void TutorialService::ForceCheckStartTutorial(TutorialConfig& tutorial) {
  ForceCompleteActiveTutorial();
  StartTutorial(tutorial);
}

GameObject* TutorialService::ShowHand(HandDirection direction, const HashedKey& hashedKey, Vec2 handOffset) {
  const std::vector<IButton*> buttons = _buttonService->TryGetButtons(hashedKey);
  const auto entry = std::ranges::find(handsTemplates, direction, &Hand::direction);
  if (buttons.empty() || entry == handsTemplates.end() || !entry->handTemplate) return nullptr;

  RectTransform& button = buttons.back()->GetButton().GetRect();
  GameObject& hand = Instantiate(*entry->handTemplate, &button).GetGameObject();
  hand.GetTransform().SetLocalPosition(button.LocalRect().Center() + handOffset);
  return &hand;
}

void TutorialService::DestroyHand(GameObject& handObject) {
  handObject.SetActive(false);
  Destroy(&handObject);
}

}  // namespace metagame
