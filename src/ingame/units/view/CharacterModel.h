#pragma once

#include "engine/tween/Tween.h"
#include "sdk/Prelude.h"

namespace engine {
class Animator;
class SpriteRenderer;
}  // namespace engine

namespace ingame {

/// Plays a character's animations by parameter name, and reports their key frame and their end.
class CharacterAnimationController final : public Component {
 public:
  static constexpr std::string_view RandomOffsetParam = "randomOffset";

  /// Replaces both callbacks. With `useRandomOffset` the clip starts anywhere, so that a crowd is not in step.
  /// Here and below an empty name does nothing.
  void PlayAnimation(std::string_view animParam, Callback<> animEvent = {}, Callback<> onComplete = {},
                     bool useRandomOffset = false);
  void StopAnimation(std::string_view animParam);
  void PlayTriggerAnimation(std::string_view animParam, Callback<> animEvent = {});

  void SetBool(std::string_view param, bool value);
  void SetTrigger(std::string_view param);
  bool TrySetFloat(std::string_view param, float value);
  void SetAnimationSpeed(float speed);
  void TriggerAnimationEvent() { _onAnimationEvent(); }

  /// The animator that it plays, for a check of the names played on it.
  const Animator* PlayedAnimator() const { return animator.Get(); }

 private:
  void OnCreate() override;

  /// The component is enabled only while it waits for an animation's end.
  void OnUpdate() override;

  Ref<Animator> animator;
  Callback<> _onAnimationEvent;
  Callback<> _onAnimationComplete;

  FIELDS(animator)
};

/// Washes a character in a colour: for a moment when it is hit, or lastingly, as by frost.
class CharacterTint final : public Component {
 public:
  static constexpr float DamageBlinkDuration = 0.5f;
  static constexpr float StableTintTransitionDuration = 0.1f;

  /// Returns to the lasting colour afterwards.
  void PlayDamageBlink(Color color);
  void SetColor(Color color);
  void RestoreBackToDefaultColor() { SetColor(DefaultColor); }
  Color ShownColor() const { return _shownColor; }

 private:
  static constexpr Color DefaultColor = Color::Clear;

  void OnCreate() override;
  void OnDisable() override;
  void BeginChangeTo(Color color);
  void Show(Color color);
  Tween TweenTo(Color color, float duration);

  /// Without a list of renderers it tints all below this, but for the shadow.
  Ref<Transform> spriteRoot;
  std::vector<Ref<SpriteRenderer>> spriteRenderers;

  /// How much of the art an opaque colour covers: a share, from 0 to 1.
  float strength = 1.f;

  Color _currentColor = DefaultColor;
  Color _shownColor = DefaultColor;
  Tween _tween;

  FIELDS(spriteRoot, Distinct(spriteRenderers), Within(strength, 0, 1))
};

/// Turns a character towards a point: it picks among sprite sets that run from up to down, and mirrors for the left.
class CharacterSpriteRotation final : public Component {
 public:
  void RotateCharacter(Vec2 target);

  /// Towards the last target, from straight up and positive to the right.
  float Degrees() const;
  bool IsLookingUp() const { return std::abs(Degrees()) < 90.f; }

  /// Null when neither point is authored.
  Transform* ShootingPosition() const;

 private:
  void ShowState(int index);
  void TurnCannon(float degrees, float step);

  Ref<Transform> flipCharacterTransform;
  std::vector<Ref<Transform>> rotationStates;
  Ref<Transform> upShootingPosition;
  Ref<Transform> downShootingPosition;

  /// The barrel turns in whole steps, while the sprite on it is turned back to stay upright.
  bool isCannonLikeRotation = false;
  Ref<Transform> cannonRotationCenter;
  Ref<Transform> cannonCounterRotationCenter;

  Vec2 _target{0.f};

  FIELDS(flipCharacterTransform, rotationStates, upShootingPosition, downShootingPosition, isCannonLikeRotation,
         cannonRotationCenter, cannonCounterRotationCenter)
};

/// Groups a character's animation, rotation and tint. Any of them may be absent, and calls to it then do nothing.
class CharacterModel final : public Component {
 public:
  Vec2 ShootingPosition() const;
  void LookAt(Vec2 target);

  void PlayAnimation(std::string_view animParam, Callback<> animEvent = {}, Callback<> onComplete = {},
                     bool useRandomOffset = false);
  void StopAnimation(std::string_view animParam);
  void SetAnimationSpeed(float speed);

  void PlayDamageBlink(Color color);
  void SetColor(Color color);
  void RestoreBackToDefaultColor();

  /// What a building's spawn animation moves.
  Transform* SpawnAnimationParent() const { return spawnAnimationParent; }

  /// Where, and how large, a menu shows a copy of it: the scale is in the menu's pixels to a unit, as a character's in
  /// a rect is.
  Vec2 UIOffset() const { return uiOffset; }
  Vec2 UIScale() const { return uiScale; }

 private:
  Ref<CharacterAnimationController> animationController;
  Ref<CharacterSpriteRotation> spriteRotation;
  Ref<CharacterTint> tint;
  Ref<Transform> spawnAnimationParent;
  Vec2 uiOffset{0.f};
  Vec2 uiScale{1.f};

  FIELDS(animationController, spriteRotation, tint, spawnAnimationParent, uiOffset, Within(uiScale, -1000, 1000))
};

}  // namespace ingame
