#pragma once

#include "engine/text/Localization.h"
#include "sdk/Prelude.h"

namespace engine {
class Animator;
}

namespace ingame {

class CharacterAnimationController;

enum class DialogueSide { Right, Left };

/// Somebody who speaks.
class DialogueCharacterConfig final : public Asset {
 public:
  /// The animator of its template, on which the lines play their states.
  const Animator* PlayedAnimator() const;
  void Check() const override;

  Ref<CharacterAnimationController> characterTemplate;

  FIELDS(Required(characterTemplate))
};

/// One line.
struct Dialogue {
  PositionalText<0> dialogueText;
  DialogueSide dialogueSide = DialogueSide::Right;
  const DialogueCharacterConfig* dialogueCharacterConfig = nullptr;

  /// After this long without a tap, the box acts as if tapped.
  float autoSkipDuration = 3.f;
  std::string animationParameter = "talking";
  bool isTriggerAnimation = false;

  FIELDS(Required(dialogueText), dialogueSide, Required(dialogueCharacterConfig), Within(autoSkipDuration, 0, 60),
         animationParameter, isTriggerAnimation)
};

/// A conversation. Raise a DialogueRequestEvent to play it.
class DialogueConfig final : public Asset {
 public:
  /// Each line's animationParameter is a state of its speaker's animations, checked once all has loaded.
  void OnLoaded() override;

  std::vector<Dialogue> dialogues;

  FIELDS(Required(dialogues))
};

}  // namespace ingame
