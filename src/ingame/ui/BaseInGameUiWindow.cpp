/*
 * Fades a window's canvas group in and out, and tells the rest of the level through events. Input
 * follows the request, not the fade: it is on as soon as Show runs and off as soon as Hide does.
 */
#include "ingame/ui/BaseInGameUiWindow.h"

#include "engine/tween/Tweens.h"
#include "engine/ui/Widget.h"

namespace ingame {

void BaseInGameUiWindow::Initialize() {
  canvasGroup->SetAlpha(0.f);
  EnableInteraction(false);
  SetActive(false);
}

void BaseInGameUiWindow::Show() {
  EnableInteraction(true);
  canvasGroup->SetAlpha(0.f);
  SetActive(true);
  _fade = Tweens::Fade(*canvasGroup, 1.f, windowFadeDuration)
              .Unscaled()
              .OnComplete({this, &BaseInGameUiWindow::OnShowComplete});
  EventBus<InGameUiWindowOpenedEvent>::Raise({this});
}

void BaseInGameUiWindow::Hide() {
  // A window that is already hidden must not raise another closed event.
  if (!GetGameObject().IsActiveSelf()) return;
  EnableInteraction(false);
  _fade.Kill();
  _fade = Tweens::Fade(*canvasGroup, 0.f, windowFadeDuration)
              .Unscaled()
              .OnComplete({this, &BaseInGameUiWindow::HandleHideComplete});
}

void BaseInGameUiWindow::HandleHideComplete() {
  // The deactivation comes last, since it runs OnDisable, which kills the fade.
  EventBus<InGameUiWindowClosedEvent>::Raise({this});
  canvasGroup->SetAlpha(0.f);
  OnHideComplete();
  SetActive(false);
}

void BaseInGameUiWindow::EnableInteraction(bool isEnabled) {
  canvasGroup->SetInteractable(isEnabled);
  canvasGroup->SetBlocksInput(isEnabled);
}

}  // namespace ingame
