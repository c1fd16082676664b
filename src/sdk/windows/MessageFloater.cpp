/*
 * Shows one message at a time through a sequence that makes it visible, moves it along Y and fades
 * it out. Show kills a running sequence before it builds its own, and the reset tied to that kill
 * puts the transform back, so a new message does not start from halfway up.
 */
#include "sdk/windows/MessageFloater.h"

#include "engine/text/Text.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Widget.h"

namespace sdk {

REGISTER_TYPE(MessageFloater);

void MessageFloater::OnCreate() {
  SingletonComponent::OnCreate();
  // Stored before the first move, because every reset returns the transform to this position.
  _initLocalPos = animatedTransform->LocalPosition();
  ResetState();
}

void MessageFloater::ResetState() {
  animatedCanvasGroup->SetAlpha(0.f);
  animatedTransform->SetLocalPosition(_initLocalPos);
}

void MessageFloater::Show(const LocalizedString& message) {
  messageText->SetText(message.Resolve());
  _showAnimation.Kill();

  // The reset hangs on the kill, which follows a completion too, so that a scene change leaves no message standing.
  _showAnimation = Tweens::Sequence()
                       .AppendCallback({this, [this] { animatedCanvasGroup->SetAlpha(1.f); }})
                       .Append(Tweens::LocalMoveY(*animatedTransform, movementAmount, animationDuration))
                       .Insert(fadeDelay, Tweens::Fade(*animatedCanvasGroup, 0.f, fadeDuration).From(1.f))
                       .SetId("Message floater sequence")
                       .SetEase(animationEase)
                       .Unscaled()
                       .OnKill({this, &MessageFloater::ResetState});
}

}  // namespace sdk
