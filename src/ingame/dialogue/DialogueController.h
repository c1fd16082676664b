#pragma once

#include "engine/tween/Tween.h"
#include "ingame/dialogue/DialogueConfig.h"
#include "sdk/timer/Timer.h"

namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine

namespace ingame {

/// Pops a speech box up and types a line into it, in unscaled time.
class DialogueAnimationController final : public Component {
 public:
  void PlayShowAnimation(const Dialogue& dialogue, Callback<> allAnimationComplete, Callback<> textAnimationComplete);

  /// Hurries the typing; when nothing is being typed, it ends the line.
  void Skip();
  void Hide();

 private:
  void OnCreate() override;
  void OnDestroy() override { _autoSkipTimer->Stop(); }
  void PlayTextAnimation();
  Tween Type(float duration);
  bool IsBoxHidden() const;

  Ref<Transform> scaleAnimationTransform;
  Ref<Text> textMesh;
  float textAnimationDuration = 1.f;
  float textAnimationSkipDuration = 0.1f;
  Curve textAnimationCurve = Ease::Linear;
  float showAnimationDuration = 0.f;
  Curve showAnimationCurve = Ease::OutBack;
  float hideAnimationDuration = 0.f;
  Curve hideAnimationCurve = Ease::InQuad;
  bool ignoreTimeScale = true;

  Tween _textAnimationTween;
  Tween _textAnimationSkipTween;
  Tween _showTween;
  Tween _hideTween;
  std::string _textToShow;
  CountdownTimer::Ptr _autoSkipTimer;
  Vec2 _initScale{1.f};
  Callback<> _allAnimationComplete;
  Callback<> _textAnimationComplete;

  FIELDS(Required(scaleAnimationTransform), Required(textMesh), Within(textAnimationDuration, 0, 60),
         Within(textAnimationSkipDuration, 0, 60), textAnimationCurve, Within(showAnimationDuration, 0, 60),
         showAnimationCurve, Within(hideAnimationDuration, 0, 60), hideAnimationCurve, ignoreTimeScale)
};

/// One side of a conversation: the box, the speaker's portrait, and the area that takes the player's taps.
class DialogueController final : public Component {
 public:
  /// The first speaker's portrait stays until the box hides.
  void ShowDialogue(const Dialogue& dialogue, Callback<> onComplete);
  void Hide();

  /// What the speaker plays between lines.
  static constexpr std::string_view DefaultAnimationParameter = "idle";

 private:
  void OnCreate() override;
  void EnableSkipButton(bool value);
  void PlayCharacterAnimation(const Dialogue& dialogue);
  void ResetBoolAnimation();
  void HandleAllAnimationComplete();

  Ref<DialogueAnimationController> animationController;
  Ref<Button> skipButton;
  Ref<Image> buttonImage;
  Ref<Transform> characterSpawnParent;

  std::string _playingBoolAnimation;
  Callback<> _onDialogueComplete;
  Ref<CharacterAnimationController> _activeCharacter;

  FIELDS(Required(animationController), Required(skipButton), Required(buttonImage), characterSpawnParent)
};

}  // namespace ingame
