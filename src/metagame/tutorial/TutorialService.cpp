/*
 * Starts tutorials by force, creates and destroys the hand that points at a button, and checks the
 * hands that tutorial steps ask for. ShowHand and Check search the same handsTemplates, so a
 * direction that Check refuses is one for which ShowHand returns null.
 */
#include "metagame/tutorial/TutorialService.h"

#include "app/buttons/ButtonService.h"
#include "engine/assets/Documents.h"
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
  // Parented to the button because TargetGuide takes its transform's parent as the target to keep
  // within reach.
  GameObject& hand = Instantiate(*entry->handTemplate, &button).GetGameObject();
  // In the button's local space: a rect from (0, 0) to (200, 100) with an offset of (10, 0) gives
  // (110, 50).
  hand.GetTransform().SetLocalPosition(button.LocalRect().Center() + handOffset);
  return &hand;
}

void TutorialService::Check() const {
  for (const TutorialConfigBase* tutorial : Tutorials()) {
    if (!tutorial) continue;
    for (std::size_t index = 0; const TutorialStepBase* step : tutorial->Steps()) {
      for (std::size_t position = 0; const auto& logic : step->Logics()) {
        // Found by the field's name, so a logic that calls its direction anything else is passed
        // over here.
        const auto field = logic ? Types::Of(*logic).fields(*logic).Find("handDirection") : std::nullopt;
        const HandDirection* direction = field ? field->As<HandDirection>() : nullptr;
        const auto hand =
            direction ? std::ranges::find(handsTemplates, *direction, &Hand::direction) : handsTemplates.end();
        if (direction && (hand == handsTemplates.end() || !hand->handTemplate)) {
          const JsonPlace* written = PlaceOfValue(direction);
          const std::string asked = written ? Documents::Describe(*written)
                                            : fmt::format("{}: steps.{}.logics.{}, by default,",
                                                          Assets::OriginOf(*tutorial), index, position);
          Assets::RefuseValue(&handsTemplates, "handsTemplates",
                              fmt::format("no hand points {}, which {} asks for, so that step would point at nothing; "
                                          "each direction that a tutorial asks for needs a hand",
                                          EnumName(*direction), asked));
        }
        // Counted for an empty logic too, so the third entry of a step is still logics.2 in the
        // message.
        ++position;
      }
      ++index;
    }
  }
}

void TutorialService::DestroyHand(GameObject& handObject) {
  handObject.SetActive(false);
  Destroy(&handObject);
}

}  // namespace metagame
