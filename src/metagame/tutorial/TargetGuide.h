#pragma once

#include "app/buttons/ButtonService.h"
#include "app/services/ServiceField.h"
#include "engine/input/Input.h"
#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/ScrollView.h"
#include "metagame/camera/CameraService.h"
#include "sdk/id/HashedKey.h"

namespace metagame {

/// The arrow that a tutorial's hand puts at the view's edge while what it points at lies outside. Its picture points
/// down, with its tip at the object's origin.
class WayArrow final : public Component {
 public:
  /// Puts its tip at a point of the screen and turns it to point along `way`.
  void Point(Vec2 tip, Vec2 way) {
    Transform& arrow = GetTransform();
    arrow.SetPosition(ScreenToWorldPoint(arrow, tip));
    arrow.SetRotation(AngleOf(way) + 90.f);
  }
};

/// On a tutorial's hand, which has every other control locked: keeps what it points at within the player's reach. When
/// no finger is down and a press at the target's centre would not reach it, whatever scrolls the target brings it back.
/// The hand shows only while such a press would reach it and it holds nearly still, and while it lies outside its view
/// an arrow at the view's edge points the way to it.
class TargetGuide final : public Component {
 public:
  /// How far, as a share of its width or height, a target may move in a frame for the hand to show on it.
  static constexpr float SteadyShare = 0.25f;

  /// From now on it keeps every button but those with this key locked while the target can be pressed, and lets them
  /// go once it has been out of reach for a while, as when a screen has come up over it.
  void KeepOthersLocked(const HashedKey& key) { _lockedFor = key; }

 private:
  void OnStart() override {
    if (auto* scaler = Scenes::FindComponent<CanvasScaleController>()) {
      _arrow = &Instantiate(*arrowTemplate, &scaler->GetCanvas().GetTransform());
      _arrow->GetGameObject().SetActive(false);
    }
  }

  void OnLateUpdate() override {
    const Transform* target = GetTransform().Parent();
    if (!target) return;

    const Rect rect = ScreenRect(*target);
    const Vec2 centre = rect.Center();
    // A press lands a frame later; one on a target that is still gliding in could miss it.
    const bool steady =
        Distance(centre, std::exchange(_lastCentre, centre)) <= SteadyShare * std::min(rect.Width(), rect.Height());
    const GameObject* pressed = Pointer::PressTarget(centre);
    const bool reachable = pressed && pressed->GetTransform().IsWithin(*target);
    if (reachable || !Input::Touches().empty()) {
      _revealed = false;
    } else if (!std::exchange(_revealed, true)) {
      for (const Transform* node = target->Parent(); node; node = node->Parent()) {
        for (Scroller* scroller : node->GetGameObject().GetComponents<Scroller>()) scroller->Reveal(*target);
      }
    }

    const Rect view = ViewOf(*target);
    const bool outOfView = !view.Contains(centre);
    pointingHand->SetActive(reachable && steady);
    if (_lockedFor) HoldTheLock(reachable && steady);
    if (_arrow) _arrow->GetGameObject().SetActive(outOfView);
    if (_arrow && outOfView) PointTheWay(view, centre);
  }

  void OnDisable() override {
    if (_arrow) _arrow->GetGameObject().SetActive(false);
  }

  void OnDestroy() override {
    if (_arrow) Destroy(&_arrow->GetGameObject());
  }

  void HoldTheLock(bool pressable) {
    if (pressable) {
      _outOfReach = 0.f;
      if (_othersFree) _othersFree = !_buttonService->TryLockAllButtonsExcept(*_lockedFor);
    } else if ((_outOfReach += Time::UnscaledDelta()) > letGoAfter && !_othersFree) {
      _buttonService->UnlockAllButtons();
      _othersFree = true;
    }
  }

  /// The screen, as far as the lists round the target leave it in sight.
  static Rect ViewOf(const Transform& target) {
    Rect view{Vec2(0.f), Screen::Size()};
    for (const Transform* node = target.Parent(); node; node = node->Parent()) {
      if (node->GetGameObject().GetComponent<RectClip>()) view = view.Intersection(ScreenRect(*node));
    }
    return view;
  }

  /// Moves a point of the view's edge towards its middle until the arrow there is clear of the bars and buttons of an
  /// interface over the world that the target is part of.
  Vec2 Uncovered(Vec2 point, Vec2 middle, float margin) const {
    const Canvas* own = Canvas::RootOf(GetTransform());
    if (!own || own->Mode() != CanvasMode::World) return point;
    const auto covered = [own](Vec2 at) {
      const GameObject* hit = Pointer::HitTest(at);
      const Canvas* canvas = hit ? Canvas::RootOf(hit->GetTransform()) : nullptr;
      return canvas && canvas != own && canvas->Mode() != CanvasMode::World;
    };
    const float length = arrowLength * margin / edgeMargin;
    const auto clear = [&](Vec2 tip) { return !covered(tip) && !covered(MoveTowards(tip, middle, length)); };
    if (clear(point)) return point;
    while (!clear(point) && Distance(point, middle) > margin) point = MoveTowards(point, middle, margin / 4.f);
    return MoveTowards(point, middle, margin / 2.f);
  }

  /// The arrow's tip lies at the point of the view nearest the target, and it points from there to the target.
  void PointTheWay(const Rect& view, Vec2 target) {
    const Canvas* canvas = Canvas::RootOf(_arrow->GetTransform());
    const float margin = std::min(edgeMargin * (canvas ? canvas->ScaleFactor() : 1.f), view.Size().x / 2.f);
    const Rect inner = view.Expanded(-std::min(margin, view.Size().y / 2.f));
    const Vec2 tip = Uncovered(inner.ClosestPoint(target), inner.Center(), margin);
    _arrow->Point(tip, target - tip);
  }

  Ref<GameObject> pointingHand;
  Ref<WayArrow> arrowTemplate;
  /// Reference pixels from the view's edge to the arrow's tip, and from its tip to its tail.
  float edgeMargin = 40.f;
  float arrowLength = 124.f;
  /// Seconds out of reach after which the other buttons are let go.
  float letGoAfter = 2.f;

  Ref<WayArrow> _arrow;
  bool _revealed = false;
  Vec2 _lastCentre{0.f};
  std::optional<HashedKey> _lockedFor;
  float _outOfReach = 0.f;
  bool _othersFree = false;
  AppServiceField<ButtonService> _buttonService;

  FIELDS(Required(pointingHand), Required(arrowTemplate), edgeMargin, arrowLength, Within(letGoAfter, 0.f, 60.f))
};

}  // namespace metagame
