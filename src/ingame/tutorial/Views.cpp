// The highlight, the dotted line and the black-out screen.

#include "engine/render/LineRenderer.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "ingame/camera/CameraService.h"
#include "ingame/tutorial/Events.h"
#include "ingame/tutorial/TutorialService.h"
#include "ingame/waves/Events.h"

namespace ingame {

/// A marker that closes in on a target from beyond the screen's edges, also while the game is paused.
class HighlightController final : public Component {
  // Deactivate resets the marker to this scale, so the next Show shrinks it from 30 to the
  // target's own size, for instance 1.
  static constexpr float ResetScale = 30.f;

  void OnCreate() override { Deactivate(); }

  void OnEnable() override {
    EventBus<StartHighlightRequest>::Register({this, &HighlightController::Show});
    EventBus<StopHighlightRequest>::Register({this, &HighlightController::Hide});
  }

  // The order matters little here, but both parts are needed: the killed tween can no longer touch
  // the scale, and the cleared target keeps OnUpdate from following it after the component is
  // enabled again.
  void OnDisable() override {
    EventBus<StartHighlightRequest>::Deregister({this, &HighlightController::Show});
    EventBus<StopHighlightRequest>::Deregister({this, &HighlightController::Hide});
    _animation.Kill();
    _followTransform = nullptr;
  }

  // Runs every frame, but does nothing while the target is null. A highlight that doesn't follow
  // is therefore placed once, by Show, and stays there.
  void OnUpdate() override { MoveOnto(_followTransform); }

  void Show(const StartHighlightRequest& request) {
    const std::optional<ShowHighlightSettings> settings = _tutorialService->GetHighlightSettings(request.HighlightId);
    // An unknown id leaves everything as it was, so a highlight that is already on stays on its
    // old target.
    if (!settings) return;

    _followTransform = request.Follow ? settings->Transform : nullptr;
    // Placed before it becomes visible, or the marker could appear for a moment at its last
    // target. The call is needed even without Follow, as OnUpdate then never moves it.
    MoveOnto(settings->Transform);
    visualParentObject->SetActive(true);
    ScaleTo({settings->XSize, settings->YSize}).SetId("Highlight Show Sequence");
  }

  void Hide() {
    // The marker stays active, and goes on following, until it has grown out again. Only then does
    // Deactivate switch it off and drop the target.
    ScaleTo(Vec2(inactiveScale)).SetId("Highlight Hide Sequence").OnComplete({this, &HighlightController::Deactivate});
  }

  // Show and Hide share one tween, so a new request ends the running one instead of fighting it
  // over the scale. Callers add an id and a completion to the returned handle, which has to refer
  // to the same tween as _animation.
  Tween ScaleTo(Vec2 scale) {
    _animation.Kill();
    _animation = Tweens::Scale(*scaleTransform, scale, scaleDuration).SetEase(scaleEase).Unscaled();
    return _animation;
  }

  void Deactivate() {
    visualParentObject->SetActive(false);
    scaleTransform->SetLocalScale(ResetScale);
    _followTransform = nullptr;
  }

  void MoveOnto(const Transform* target) {
    if (!target) return;
    // Interface and level objects reach the screen in different ways, so each kind is first turned
    // into a screen point. That point is then carried into the plane of the marker's own
    // rectangle.
    const Vec2 screenPoint = target->AsRect() ? _cameraService->RectTransformWorldToScreenPoint(*target->AsRect())
                                              : _cameraService->WorldToScreenPoint(target->Position());
    movementTransform->SetPosition(_cameraService->ScreenPointToWorldPointInRectangle(*movementTransform, screenPoint));
  }

  Ref<RectTransform> movementTransform;
  Ref<Transform> scaleTransform;
  Ref<GameObject> visualParentObject;
  float inactiveScale = 30.f;
  float scaleDuration = 0.5f;
  Ease scaleEase = Ease::OutQuint;

  Tween _animation;
  Ref<Transform> _followTransform;
  InGameServiceField<CameraService> _cameraService;
  InGameServiceField<TutorialService> _tutorialService;

  FIELDS(Required(movementTransform), Required(scaleTransform), Required(visualParentObject),
         Within(inactiveScale, 0, 10), Within(scaleDuration, 0, 60), scaleEase)
};

/// Dots that march from one thing to a circle round another. While it shows, it is a child of the first.
class DottedLineController final : public Component {
  void OnCreate() override {
    // Remembered before the first Show moves this object elsewhere, since Hide has to bring it
    // back here.
    _initParent = GetTransform().Parent();
    visualParentGo->SetActive(false);
  }

  void OnEnable() override {
    EventBus<ShowDottedLineEvent>::Register({this, &DottedLineController::Show});
    EventBus<HideDottedLineEvent>::Register({this, &DottedLineController::Hide});
  }

  void OnDisable() override {
    EventBus<ShowDottedLineEvent>::Deregister({this, &DottedLineController::Show});
    EventBus<HideDottedLineEvent>::Deregister({this, &DottedLineController::Hide});
  }

  void OnLateUpdate() override {
    if (!_lookAtTargetTransform) return;
    const Vec2 end = _lookAtTargetTransform->Position();
    const Vec2 way = end - GetTransform().Position();
    targetCircleTransform->SetPosition(end);
    // Turning the line makes its own x axis point at the target, so its end needs only a length.
    // From (1, 1) to (4, 5) the way is (3, 4), and point 1 becomes (5, 0).
    lineRenderer->GetTransform().SetRotation(AngleOf(way));
    lineRenderer->SetPoint(1, {Length(way), 0.f});
  }

  void Show(const ShowDottedLineEvent& event) {
    _lookAtTargetTransform = event.ToTransform;
    visualParentGo->SetActive(true);
    MoveUnder(event.FromTransform);
  }

  void Hide() {
    // Without a target OnLateUpdate leaves early, so the line and the circle stay as they are
    // while hidden.
    _lookAtTargetTransform = nullptr;
    visualParentGo->SetActive(false);
    MoveUnder(_initParent);
  }

  // The zero local position puts the dots' start exactly on the new parent, whose movement they
  // then share.
  void MoveUnder(Transform* parent) {
    GetTransform().SetParent(parent);
    GetTransform().SetLocalPosition(Vec2(0.f));
  }

  Ref<GameObject> visualParentGo;
  Ref<LineRenderer> lineRenderer;
  Ref<Transform> targetCircleTransform;

  Ref<Transform> _initParent;
  Ref<Transform> _lookAtTargetTransform;

  FIELDS(Required(visualParentGo), Required(lineRenderer), Required(targetCircleTransform))
};

/// Hides the level until its first wave starts, so it suits only a level with next to no build time.
class TutorialBlackOutScreen final : public Component {
  void OnEnable() override { _waves.Listen({this, &TutorialBlackOutScreen::HandleWaveState}); }
  void OnDisable() override { _waves.Stop(); }

  void OnStart() override {
    canvas->SetMode(CanvasMode::Camera);
    fadeImage->SetAlpha(1.f);
  }

  void HandleWaveState(const WaveStateChangedEvent& event) {
    if (event.WaveState != WaveState::Started) return;
    Tweens::Fade(*fadeImage, 0.f, fadeDuration).Unscaled();
    // Later waves also report Started, and one fade is enough.
    _waves.Stop();
  }

  Ref<Canvas> canvas;
  Ref<Image> fadeImage;
  float fadeDuration = 1.f;
  EventListener<WaveStateChangedEvent> _waves;

  FIELDS(Required(canvas), Required(fadeImage), Within(fadeDuration, 0, 60))
};

REGISTER_TYPE(HighlightController, DottedLineController, TutorialBlackOutScreen);

}  // namespace ingame
