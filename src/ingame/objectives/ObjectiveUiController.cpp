/*
 * Fades a banner in when an objective starts, and out when it is completed or skipped, with a
 * check mark popping up first on completion. The events arrive only while the component is
 * enabled. Two tween handles hold what is moving, and Settle brings both to their end before a new
 * objective or a tick begins, so that old and new fades do not fight over the same alpha.
 */
#include "engine/text/Text.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Widget.h"
#include "ingame/objectives/Events.h"
#include "ingame/objectives/ObjectiveService.h"

namespace ingame {

/// The banner that shows the active objective, and ticks it off.
class ObjectiveUiController final : public Component {
  static constexpr float CheckedSeconds = 0.5f;

  void OnCreate() override {
    layoutElement->SetIgnored(true);
    // The authored scale has to be read before the mark is shrunk to zero, since TickOff grows it
    // back to this value.
    _checkerInitScale = checkerTransform->LocalScale();
    checkerTransform->SetLocalScale(0.f);
  }

  void OnEnable() override {
    EventBus<ObjectiveStartEvent>::Register({this, &ObjectiveUiController::Show});
    EventBus<ObjectiveCompleteEvent>::Register({this, &ObjectiveUiController::TickOff});
    EventBus<ObjectiveSkipEvent>::Register({this, &ObjectiveUiController::Hide});
  }

  void OnDisable() override {
    EventBus<ObjectiveStartEvent>::Deregister({this, &ObjectiveUiController::Show});
    EventBus<ObjectiveCompleteEvent>::Deregister({this, &ObjectiveUiController::TickOff});
    EventBus<ObjectiveSkipEvent>::Deregister({this, &ObjectiveUiController::Hide});
    Settle();
  }

  void Show(const ObjectiveStartEvent& event) {
    Settle();
    textMesh->SetText(event.Objective->ObjectiveUiText());
    layoutElement->SetIgnored(false);
    _showHideTween = FadeTo(1.f);
  }

  // With the default durations the mark grows for 0.1 s, stays for 0.5 s, and the banner fades for
  // 0.2 s: 0.8 s in all. Unscaled time keeps it running when the game's time is slowed or stopped.
  void TickOff() {
    Settle();
    _completeHideSequence = Tweens::Sequence()
                                .Append(Tweens::Scale(*checkerTransform, _checkerInitScale, checkerShowDuration))
                                .AppendInterval(CheckedSeconds)
                                .Append(FadeTo(0.f))
                                .Unscaled();
  }

  void Hide() {
    _showHideTween.Kill(/*complete=*/true);
    _showHideTween = FadeTo(0.f);
  }

  /// Ends what is moving, and takes the check mark away.
  void Settle() {
    // The order matters. Completing the sequence last leaves the banner at alpha 0 if a tick was
    // under way, and leaves the mark at full scale, so the mark can be reset only after that.
    _showHideTween.Kill(/*complete=*/true);
    _completeHideSequence.Kill(/*complete=*/true);
    if (checkerTransform) checkerTransform->SetLocalScale(0.f);
  }

  Tween FadeTo(float alpha) { return Tweens::Fade(*canvasGroup, alpha, showHideDuration).Unscaled(); }

  Ref<Text> textMesh;
  Ref<CanvasGroup> canvasGroup;
  Ref<LayoutElement> layoutElement;
  Ref<Transform> checkerTransform;
  float showHideDuration = 0.2f;
  float checkerShowDuration = 0.1f;

  Vec2 _checkerInitScale{1.f};
  Tween _showHideTween;
  Tween _completeHideSequence;

  FIELDS(Required(textMesh), Required(canvasGroup), Required(layoutElement), checkerTransform,
         Within(showHideDuration, 0, 60), Within(checkerShowDuration, 0, 60))
};

REGISTER_TYPE(ObjectiveUiController);

}  // namespace ingame
