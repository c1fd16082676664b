/*
 * Shows and hides the arrow through one animator bool, which OnEnable sets again from the stored
 * state.
 */
#include "metagame/widgets/TutorialArrowController.h"

#include "engine/animation/Animator.h"

namespace metagame {
namespace {

constexpr char IsShownParameter[] = "isShown";

}  // namespace

REGISTER_TYPE(TutorialArrowController);
ANIMATOR_PLAYS(TutorialArrowController, animator, IsShownParameter);

void TutorialArrowController::OnEnable() {
  animator->SetBool(IsShownParameter, _isShown);
  // The first enable never switches the object off; a later one does if the arrow is not shown.
  if (std::exchange(_wasEnabled, true) && !_isShown) SetActive(false);
}

void TutorialArrowController::Show(bool isShown, bool animated) {
  _isShown = isShown;
  if (isShown) SetActive(true);
  if (animated && GetGameObject().IsActiveInHierarchy()) animator->SetBool(IsShownParameter, isShown);
}

}  // namespace metagame
