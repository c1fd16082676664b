/*
 * Keeps a current and a maximum value and shows them as text, as the right anchor of a bar and as
 * one of two looks. The setters go through ShowFill, which puts the bar in place at once; the
 * animations then replay the way there from an earlier value.
 */
#include "app/ui/FillbarController.h"

#include "app/ui/ImageController.h"
#include "app/ui/TextController.h"
#include "engine/tween/Tweens.h"

namespace app {
namespace {

constexpr float FillSeconds = 1.f;

}  // namespace

REGISTER_TYPE(FillbarController);
TEXT_SHOWN_WITH(FillbarController, textController, 2);
TEXT_COUNTS_TO_GOAL(FillbarController, textController);

void FillbarController::Init(int maxFill, int currentFill, const Sprite* icon) {
  // Set before the current value, so that the final ShowFill has both. On a new bar, a maximum of
  // 10 and a fill of 3 leave it at 0.3 with a former fill of 0.
  SetMaxFill(maxFill);
  SetCurrentFill(currentFill);
  SetIcon(icon);
}

void FillbarController::SetCurrentFill(int value) {
  _formerCurrentFill = std::exchange(_currentFill, value);
  ShowFill();
}

void FillbarController::SetMaxFill(int value) {
  _maxFill = value;
  ShowFill();
}

void FillbarController::ShowFill() {
  if (textController) textController->Show(_currentFill, _maxFill);
  // A running animation would end on the value that this one replaces.
  _fromToFillSequence.Kill();
  fill->SetAnchorMax({GetCurrentFillPercentage(), 1.f});
  SwitchBar();
}

Sequence FillbarController::SetCurrentFillAnimated(int currentFill) {
  // Also records the former fill: going from 3 to 7 of 10, the bar then animates from 0.3 to 0.7.
  SetCurrentFill(currentFill);
  return AnimateFromFormerCurrentAndMax();
}

Sequence FillbarController::AnimateFromFill(int from) {
  _fromToFillSequence.Kill();
  const Vec2 start{GetFillPercentage(from, _maxFill), 1.f};
  const Vec2 end{GetCurrentFillPercentage(), 1.f};
  _fromToFillSequence = Tweens::Sequence().Append(Tweens::AnchorMax(*fill, end, FillSeconds).From(start));
  // The look follows the moving bar, so it changes when the bar gets there and not when the value
  // does.
  _fromToFillSequence.OnUpdate({this, &FillbarController::SwitchBar});
  SwitchBar();
  return _fromToFillSequence;
}

void FillbarController::SetIcon(const Sprite* icon) {
  if (!icon) return;
  if (imageControllerIcon) imageControllerIcon->Show(icon);
  _icon = icon;
}

float FillbarController::GetFillPercentage(int currentFill, int maxFill) {
  // The casts keep 3 of 4 from becoming 0 by integer division. 12 of 10 gives 1, and a negative
  // start, as from a reduction larger than the fill, gives 0.
  return maxFill == 0 ? 1.f : Clamp01(static_cast<float>(currentFill) / static_cast<float>(maxFill));
}

void FillbarController::SwitchBar() {
  const bool isFull = fill->AnchorMax().x >= 1.f;
  filledObject->SetActive(isFull);
  fillObject->SetActive(!isFull);
}

}  // namespace app
