/*
 * Drives a character's looks through three optional components, to which CharacterModel forwards
 * its calls. The animation controller stores one key frame callback and one end callback, and
 * polls for the end while it is enabled. The tint keeps the lasting colour apart from the one now
 * shown, so that a blink can return to it. The rotation remembers its last target, and the
 * shooting position is chosen by it, so LookAt has to come first.
 */
#include "ingame/units/view/CharacterModel.h"

#include "engine/animation/Animator.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tweens.h"

namespace ingame {

REGISTER_TYPE(CharacterAnimationController, CharacterTint, CharacterSpriteRotation, CharacterModel);
ANIMATOR_SETS_FLOATS(CharacterAnimationController::RandomOffsetParam);

void CharacterAnimationController::OnCreate() {
  animator->Event.Add({this, &CharacterAnimationController::TriggerAnimationEvent});
}

void CharacterAnimationController::PlayAnimation(std::string_view animParam, Callback<> animEvent,
                                                 Callback<> onComplete, bool useRandomOffset) {
  if (animParam.empty()) return;

  _onAnimationEvent = std::move(animEvent);
  _onAnimationComplete = std::move(onComplete);
  // OnUpdate looks for the end only while the component is enabled, and disables it once nothing
  // waits.
  if (_onAnimationComplete) SetEnabled(true);
  animator->SetBool(animParam, true);
  if (useRandomOffset) animator->SetFloat(RandomOffsetParam, Random::Value());
}

void CharacterAnimationController::StopAnimation(std::string_view animParam) { SetBool(animParam, false); }

void CharacterAnimationController::PlayTriggerAnimation(std::string_view animParam, Callback<> animEvent) {
  if (animParam.empty()) return;

  _onAnimationEvent = std::move(animEvent);
  animator->SetTrigger(animParam);
}

void CharacterAnimationController::SetBool(std::string_view param, bool value) {
  if (!param.empty()) animator->SetBool(param, value);
}

void CharacterAnimationController::SetTrigger(std::string_view param) { animator->SetTrigger(param); }

bool CharacterAnimationController::TrySetFloat(std::string_view param, float value) {
  animator->SetFloat(param, value);
  return true;
}

void CharacterAnimationController::SetAnimationSpeed(float speed) { animator->SetSpeed(speed); }

void CharacterAnimationController::OnUpdate() {
  if (!_onAnimationComplete) return SetEnabled(false);
  // The member is emptied before the callback runs, so a callback that plays another animation can
  // store a new end callback without losing it.
  if (animator->NormalizedTime() > 1.f && !animator->IsInTransition()) std::exchange(_onAnimationComplete, {})();
}

void CharacterTint::OnCreate() {
  if (!spriteRenderers.empty() || !spriteRoot) return;

  for (SpriteRenderer* renderer : spriteRoot->GetComponentsInChildren<SpriteRenderer>(true)) {
    if (renderer->Name() != "shadow") spriteRenderers.emplace_back(renderer);
  }
}

void CharacterTint::OnDisable() {
  _tween.Kill();
  // The lasting colour is dropped too, so that the character is untinted when it is enabled again.
  _currentColor = DefaultColor;
  Show(DefaultColor);
}

void CharacterTint::PlayDamageBlink(Color color) {
  BeginChangeTo(color);
  // With no visible lasting colour to return to, the blink fades out in its own hue. _currentColor
  // is not written here, so a blink that cuts short a fade to a visible colour still ends at that
  // colour.
  _tween =
      Tweens::Sequence()
          .Append(TweenTo(color, DamageBlinkDuration * 0.5f))
          .Append(TweenTo(_currentColor.a > 0.f ? _currentColor : color.WithAlpha(0.f), DamageBlinkDuration * 0.5f));
}

void CharacterTint::SetColor(Color color) {
  BeginChangeTo(color);
  _currentColor = color;
  if (IsLive()) {
    _tween = TweenTo(color, StableTintTransitionDuration);
  } else {
    Show(color);
  }
}

void CharacterTint::BeginChangeTo(Color color) {
  _tween.Kill();

  // An invisible tint takes the new hue at once, or the fade would pass through grey.
  if (_shownColor.a <= 0.f) _shownColor = color.WithAlpha(0.f);
}

Tween CharacterTint::TweenTo(Color color, float duration) {
  return Tweens::To(*this, &CharacterTint::ShownColor, &CharacterTint::Show, color, duration);
}

void CharacterTint::Show(Color color) {
  _shownColor = color;
  for (SpriteRenderer* renderer : spriteRenderers) {
    // Strength scales only what the renderers get: at 0.5 an alpha of 0.8 is drawn as 0.4.
    // _shownColor stays unscaled, since tweens start from it and would otherwise apply the
    // strength twice.
    if (renderer) renderer->SetTint(color.WithAlpha(color.a * strength));
  }
}

float CharacterSpriteRotation::Degrees() const {
  const Vec2 toTarget = _target - GetTransform().Position();
  // With x before y the angle starts at up: a target to the right gives 90, one to the left -90,
  // and one at the character's own position 0, which counts as looking up.
  return std::atan2(toTarget.x, toTarget.y) * RadiansToDegrees;
}

Transform* CharacterSpriteRotation::ShootingPosition() const {
  if (!upShootingPosition) return downShootingPosition;
  return !downShootingPosition || IsLookingUp() ? upShootingPosition : downShootingPosition;
}

void CharacterSpriteRotation::RotateCharacter(Vec2 target) {
  _target = target;
  const float degrees = Degrees();

  if (rotationStates.size() > 2) {
    // The sets share out a half circle: five make steps of 45, so both 100 and -100 degrees show
    // set 2, and straight down shows set 4, the last.
    const float step = 180.f / static_cast<float>(rotationStates.size() - 1);
    ShowState(std::abs(RoundToInt(degrees / step)));
    if (isCannonLikeRotation) TurnCannon(degrees, step);
  } else {
    ShowState(rotationStates.size() == 2 && !IsLookingUp() ? 1 : 0);
  }

  if (flipCharacterTransform) flipCharacterTransform->SetLocalScale({degrees >= 0.f ? 1.f : -1.f, 1.f});
}

void CharacterSpriteRotation::ShowState(int index) {
  if (rotationStates.empty()) return;

  // Several directions may share one sprite set.
  Transform* shown = rotationStates[index];
  for (Transform* state : rotationStates) state->SetActive(state == shown);
}

void CharacterSpriteRotation::TurnCannon(float degrees, float step) {
  // The integer division drops the remainder: with steps of 45, 100 degrees makes 2 whole steps,
  // or 90. The divisor is held at 1 or more, since a very small step would round to 0.
  const int wholeSteps = RoundToInt(degrees) / std::max(1, RoundToInt(step));
  const float angle = step * static_cast<float>(wholeSteps);
  if (cannonRotationCenter) cannonRotationCenter->SetLocalRotation(-angle);
  if (cannonCounterRotationCenter) cannonCounterRotationCenter->SetLocalRotation(angle);
}

Vec2 CharacterModel::ShootingPosition() const {
  const Transform* point = spriteRotation ? spriteRotation->ShootingPosition() : nullptr;
  return (point ? *point : GetTransform()).Position();
}

void CharacterModel::LookAt(Vec2 target) {
  if (spriteRotation) spriteRotation->RotateCharacter(target);
}

void CharacterModel::PlayAnimation(std::string_view animParam, Callback<> animEvent, Callback<> onComplete,
                                   bool useRandomOffset) {
  // Without a controller both callbacks are dropped uncalled, so a caller cannot count on hearing
  // of the end.
  if (!animationController) return;
  animationController->PlayAnimation(animParam, std::move(animEvent), std::move(onComplete), useRandomOffset);
}

void CharacterModel::StopAnimation(std::string_view animParam) {
  if (animationController) animationController->StopAnimation(animParam);
}

void CharacterModel::SetAnimationSpeed(float speed) {
  if (animationController) animationController->SetAnimationSpeed(speed);
}

void CharacterModel::PlayDamageBlink(Color color) {
  if (tint) tint->PlayDamageBlink(color);
}

void CharacterModel::SetColor(Color color) {
  if (tint) tint->SetColor(color);
}

void CharacterModel::RestoreBackToDefaultColor() {
  if (tint) tint->RestoreBackToDefaultColor();
}

}  // namespace ingame
