#pragma once

#include "app/services/ServiceField.h"
#include "app/tutorial/TutorialServiceBase.h"
#include "sdk/id/HashedKey.h"

namespace app {
class ButtonService;
}

namespace metagame {

class TargetGuide;

enum class HandDirection { LeftUp, LeftDown, RightUp, RightDown };

/// The hand that points one way. Its template guides the player to what it points at.
struct Hand {
  HandDirection direction = HandDirection::LeftUp;
  Ref<TargetGuide> handTemplate;

  FIELDS(direction, handTemplate)
};

/// A step of a meta-game tutorial.
class TutorialStep final : public TutorialStepBase {};
/// A meta-game tutorial.
class TutorialConfig final : public TutorialConfigFor<IMetaGameContext, TutorialStep> {};
/// What starts a meta-game tutorial.
class TutorialStartCondition : public TutorialStartConditionBase, public IMetaGameContext {};

/// Runs the meta game's tutorials, and makes the hand with which they point.
class TutorialService final : public TutorialServiceFor<TutorialConfig>, public IMetaGameService {
 public:
  /// Starts an initialised tutorial whatever its conditions and its record say, giving up on the running one.
  void ForceCheckStartTutorial(TutorialConfig& tutorial);

  /// Puts a hand on the centre of the last button with that key. Null when there is no such button, or no hand for that
  /// direction.
  GameObject* ShowHand(HandDirection direction, const HashedKey& hashedKey, Vec2 handOffset);
  static void DestroyHand(GameObject& handObject);

 private:
  /// Each direction that a hand of its tutorials points is one of its hands: without it the hand would not show.
  void Check() const override;

  std::vector<Hand> handsTemplates;
  AppServiceField<ButtonService> _buttonService;

  // One hand a direction: a second is never found.
  FIELDS_WITH(TutorialServiceFor, Distinct(handsTemplates, "direction"))
};

}  // namespace metagame
