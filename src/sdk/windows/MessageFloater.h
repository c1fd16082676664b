#pragma once

#include "engine/text/Localization.h"
#include "engine/tween/Tween.h"
#include "sdk/core/SingletonComponent.h"

namespace engine {
class CanvasGroup;
class Text;
}  // namespace engine

namespace sdk {

/// A short message that floats up over everything and fades. A new one cuts the last one short.
class MessageFloater final : public SingletonComponent<MessageFloater> {
 public:
  void Show(const LocalizedString& message);
  void ResetState();

 private:
  void OnCreate() override;

  Ref<Text> messageText;
  Ref<Transform> animatedTransform;
  Ref<CanvasGroup> animatedCanvasGroup;
  float movementAmount = 200.f;
  float animationDuration = 2.f;
  float fadeDelay = 0.5f;
  float fadeDuration = 0.5f;
  Ease animationEase = Ease::OutExpo;
  Tween _showAnimation;
  Vec2 _initLocalPos{0.f};

  FIELDS(Required(messageText), Required(animatedTransform), Required(animatedCanvasGroup), movementAmount,
         Within(animationDuration, 0, 60), Within(fadeDelay, 0, 60), Within(fadeDuration, 0, 60), animationEase)
};

}  // namespace sdk
