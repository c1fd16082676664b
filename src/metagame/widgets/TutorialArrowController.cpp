#include "metagame/widgets/TutorialArrowController.h"

#include "engine/animation/Animator.h"

namespace metagame {
namespace {

constexpr std::string_view IsShownParameter = "isShown";

}  // namespace

REGISTER_TYPE(TutorialArrowController);

void TutorialArrowController::OnEnable() {
  animator->SetBool(IsShownParameter, _isShown);
  if (std::exchange(_wasEnabled, true) && !_isShown) SetActive(false);
}

void TutorialArrowController::Show(bool isShown, bool animated) {
  _isShown = isShown;
  if (isShown) SetActive(true);
  if (animated && GetGameObject().IsActiveInHierarchy()) animator->SetBool(IsShownParameter, isShown);
}

}  // namespace metagame
