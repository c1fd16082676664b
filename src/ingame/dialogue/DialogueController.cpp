/*
 * Shows one dialogue line at a time in a box that pops up, types the text and waits for a tap or
 * the auto-skip timer. DialogueController starts the speaker's animation, then hands the line to
 * DialogueAnimationController with two callbacks: one for the text being fully typed, one for the
 * line being over. Tap and timer both lead to Skip, so they behave alike. The box stays open
 * between lines until Hide is called.
 */
#include "ingame/dialogue/DialogueController.h"

#include "engine/text/Text.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Image.h"
#include "ingame/units/view/CharacterModel.h"

namespace ingame {

REGISTER_TYPE(DialogueAnimationController, DialogueController);

void DialogueAnimationController::OnCreate() {
  // The authored scale must be read before it is zeroed, since the pop-up grows the box back to
  // it.
  _initScale = scaleAnimationTransform->LocalScale();
  scaleAnimationTransform->SetLocalScale(0.f);
  _autoSkipTimer =
      CountdownTimer::Create("dialogue auto skip", 0.f)->OnComplete({this, &DialogueAnimationController::Skip});
}

void DialogueAnimationController::PlayShowAnimation(const Dialogue& dialogue, Callback<> allAnimationComplete,
                                                    Callback<> textAnimationComplete) {
  // A closing box is taken straight to its hidden end, so the check below sees it as hidden and
  // pops it up again. The typing tweens are killed last, which also drops typing that finishing
  // the show tween may have begun.
  _hideTween.Kill(/*complete=*/true);
  _showTween.Kill(/*complete=*/true);
  _textAnimationTween.Kill();
  _textAnimationSkipTween.Kill();

  _allAnimationComplete = std::move(allAnimationComplete);
  _textAnimationComplete = std::move(textAnimationComplete);
  _autoSkipTimer->SetId(dialogue.dialogueCharacterConfig->Name() + " dialogue auto skip");
  _autoSkipTimer->SetDuration(dialogue.autoSkipDuration)->IgnoreTimeScale(ignoreTimeScale)->Restart();
  textMesh->SetText("");
  _textToShow = dialogue.dialogueText.Resolve();

  // A box still open from the line before types at once, without a second pop-up.
  if (!IsBoxHidden()) return PlayTextAnimation();
  _showTween = Tweens::Scale(*scaleAnimationTransform, _initScale, showAnimationDuration)
                   .SetEase(showAnimationCurve)
                   .Unscaled()
                   .OnComplete({this, &DialogueAnimationController::PlayTextAnimation});
}

void DialogueAnimationController::PlayTextAnimation() {
  _textAnimationTween.Kill();
  _textAnimationTween = Type(textAnimationDuration).SetEase(textAnimationCurve);
}

// Normal and hurried typing share this, so the text callback is attached whichever of them
// finishes.
Tween DialogueAnimationController::Type(float duration) {
  return Tweens::Typewrite(*textMesh, _textToShow, duration).Unscaled().OnComplete(_textAnimationComplete);
}

// With 1 s of typing and a 3 s auto skip, an untouched line ends at 3 s. A tap at 0.5 s hurries
// the typing and restarts the timer, so the line then ends at 3.5 s unless tapped again.
void DialogueAnimationController::Skip() {
  _autoSkipTimer->Stop();
  if (!_textAnimationTween.IsPlaying()) return _allAnimationComplete();

  _textAnimationTween.Kill();
  _autoSkipTimer->Restart();
  _textAnimationSkipTween = Type(textAnimationSkipDuration);
}

void DialogueAnimationController::Hide() {
  _autoSkipTimer->Stop();
  _showTween.Kill();
  if (IsBoxHidden()) return;

  _hideTween.Kill(/*complete=*/true);
  _hideTween =
      Tweens::Scale(*scaleAnimationTransform, 0.f, hideAnimationDuration).SetEase(hideAnimationCurve).Unscaled();
}

bool DialogueAnimationController::IsBoxHidden() const {
  // Compares squared lengths: a scale shorter than 0.00001 counts as hidden, so a tween need not
  // land on exactly zero.
  return SqrLength(scaleAnimationTransform->LocalScale()) < 1e-10f;
}

void DialogueController::OnCreate() {
  EnableSkipButton(false);
  skipButton->OnClick().Add({animationController.Get(), &DialogueAnimationController::Skip});
}

void DialogueController::EnableSkipButton(bool value) {
  // A button catches presses by itself, interactable or not.
  skipButton->SetEnabled(value);
  buttonImage->SetBlocksInput(value);
}

void DialogueController::ShowDialogue(const Dialogue& dialogue, Callback<> onComplete) {
  _onDialogueComplete = std::move(onComplete);
  PlayCharacterAnimation(dialogue);
  animationController->PlayShowAnimation(dialogue, {this, &DialogueController::HandleAllAnimationComplete},
                                         {this, &DialogueController::ResetBoolAnimation});
  EnableSkipButton(true);
}

void DialogueController::PlayCharacterAnimation(const Dialogue& dialogue) {
  if (!_activeCharacter) {
    _activeCharacter = &Instantiate(*dialogue.dialogueCharacterConfig->characterTemplate, characterSpawnParent);
  }
  if (dialogue.isTriggerAnimation) return _activeCharacter->SetTrigger(dialogue.animationParameter);

  ResetBoolAnimation();
  _playingBoolAnimation = dialogue.animationParameter;
  _activeCharacter->SetBool(_playingBoolAnimation, true);
}

void DialogueController::ResetBoolAnimation() {
  // Emptying the name first makes repeated calls harmless: this runs when the text is typed and
  // again when the line ends.
  const std::string held = std::exchange(_playingBoolAnimation, {});
  if (held.empty() || !_activeCharacter) return;
  _activeCharacter->SetBool(held, false);
  _activeCharacter->SetBool(DefaultAnimationParameter, true);
}

void DialogueController::HandleAllAnimationComplete() {
  // The button goes off before the callback, because the callback may show the next line here and
  // switch it on again.
  EnableSkipButton(false);
  ResetBoolAnimation();
  _onDialogueComplete();
}

void DialogueController::Hide() {
  animationController->Hide();
  if (const CharacterAnimationController* character = std::exchange(_activeCharacter, nullptr)) {
    Destroy(&character->GetGameObject());
  }
}

}  // namespace ingame
