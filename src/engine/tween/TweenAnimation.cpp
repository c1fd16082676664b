/*
 * Builds a tween from authored fields and lets it drive one property of the component's own
 * object. `OnAssembled` checks the authored values, and `OnCreate` builds the tween and perhaps
 * plays it. `GetTween` builds another when the handle has gone dead. The object's value at the
 * first build is remembered and serves as the base for later ones.
 */
#include "engine/tween/TweenAnimation.h"

#include <fmt/format.h>

#include "engine/assets/Assets.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/TreeLoader.h"
#include "engine/tween/Appearance.h"
#include "engine/tween/Tweens.h"

namespace engine {

REGISTER_TYPE(TweenAnimation);

namespace {

/// The value of an object that a `TweenAnimation::Property` names.
class AuthoredValue final : public TweenProperty {
 public:
  using Property = TweenAnimation::Property;

  AuthoredValue(Component& owner, Property property)
      : _owner(&owner), _appearance(owner.GetGameObject()), _property(property) {}

  // The reference turns null when the component is destroyed, which makes the timeline an orphan
  // and ends it silently.
  bool IsAlive() const override { return _owner != nullptr; }

  TweenValue Get() const override {
    const Transform& transform = _owner->GetTransform();
    switch (_property) {
      case Property::Position: return AuthoredPosition(transform);
      case Property::X: return AuthoredPosition(transform).x;
      case Property::Y: return AuthoredPosition(transform).y;
      case Property::Scale: return transform.LocalScale();
      case Property::ScaleX: return transform.LocalScale().x;
      case Property::ScaleY: return transform.LocalScale().y;
      case Property::Rotation: return transform.LocalRotation();
      case Property::Alpha: return _appearance.GetColor().a;
      case Property::Color: return _appearance.GetColor();
      case Property::Fill: return _appearance.FillAmount();
    }
    return {};
  }

  void Set(TweenValue value) override {
    Transform& transform = _owner->GetTransform();
    // A single number is held on every axis, so the first part serves for all the one-number
    // properties.
    const float number = value.As<float>();
    switch (_property) {
      case Property::Position: return SetAuthoredPosition(transform, value.As<Vec2>());
      // The other axis is read afresh on each write, so an X and a Y animation can run on one
      // object side by side.
      case Property::X: return SetAuthoredPosition(transform, {number, AuthoredPosition(transform).y});
      case Property::Y: return SetAuthoredPosition(transform, {AuthoredPosition(transform).x, number});
      case Property::Scale: return transform.SetLocalScale(value.As<Vec2>());
      case Property::ScaleX: return transform.SetLocalScale({number, transform.LocalScale().y});
      case Property::ScaleY: return transform.SetLocalScale({transform.LocalScale().x, number});
      case Property::Rotation: return transform.SetLocalRotation(number);
      case Property::Alpha: return _appearance.SetAlpha(number);
      case Property::Color: return _appearance.SetColor(value.As<Color>());
      case Property::Fill: return _appearance.SetFillAmount(number);
    }
  }

 private:
  Ref<Component> _owner;
  Appearance _appearance;
  Property _property;
};

}  // namespace

void TweenAnimation::OnCreate() {
  if (autoPlay) {
    Play();
  } else {
    // Built even when it is not played, so that the rest value is taken now and an authored `from`
    // shows at once.
    GetTween();
  }
}

void TweenAnimation::OnAssembled() {
  const auto given = {std::pair{&from, "from"}, std::pair{&to, "to"}};
  if (property == Property::Scale || property == Property::ScaleX || property == Property::ScaleY) {
    // A scale may mirror, and the change of a punch or a relative tween may shrink: only its size is bounded, as the
    // object's own scale is.
    const float high = TreeLoader::MaxScale(GetTransform());
    // A number fills all parts, so one axis is enough for `ScaleX` and `ScaleY`.
    const int axes = property == Property::Scale ? 2 : 1;
    for (const auto& [value, name] : given) {
      for (int axis = 0; *value && axis < axes; ++axis) {
        const float number = (*value)->parts[axis];
        // Written as a negated comparison so that NaN, which fails any comparison, is refused too.
        if (!(std::abs(number) <= high)) Assets::RefuseValue(value, name, OutOfBounds(number, -high, high));
      }
    }
    return;
  }
  if (property != Property::Alpha && property != Property::Fill) return;
  // A punch swings by `to`, and a relative tween adds to the rest value: both are changes.
  const float low = relative || punch ? -1.f : 0.f;
  for (const auto& [value, name] : given) {
    if (!*value || ((*value)->parts.x >= low && (*value)->parts.x <= 1.f)) continue;
    Assets::RefuseValue(
        value, name,
        OutOfBounds((*value)->parts.x, low, 1., {}) +
            fmt::format(", as the {} it tweens is a share", property == Property::Alpha ? "alpha" : "fill"));
  }
}

Tween TweenAnimation::GetTween() { return _tween ? _tween : Rebuild(); }

Tween TweenAnimation::Rebuild() {
  // Rewinding comes before killing, since a killed tween can no longer restore its start value. On
  // a dead handle both do nothing.
  _tween.Rewind();
  _tween.Kill();
  // Auto-kill is turned off so that the tween outlives its completion and can be replayed.
  _tween = Build().SetDelay(delay).SetLoops(loops, loopType).Unscaled(unscaled).SetAutoKill(false).SetId(Name());
  if (ease) _tween.SetEase(*ease);
  _tween.Pause();
  return _tween;
}

Tween TweenAnimation::Build() {
  auto value = std::make_unique<AuthoredValue>(*this, property);
  // Kept from the first build, since a later one may find the object anywhere along the way.
  if (!_rest) _rest = value->Get();
  // A punch uses neither `from` nor `relative`, and without `to` it swings by 0.
  if (punch) return Tweens::Punch(Tweens::Create(std::move(value), to.value_or(0.f), duration), vibrato, elasticity);

  // With a rest value of 2, a relative 3 gives 5, a plain 3 stays 3 and a missing value gives 2.
  // Offsets are settled here, so the tween itself is not marked relative.
  const auto resolve = [this](const std::optional<TweenValue>& authored) {
    if (!authored) return *_rest;
    return relative ? TweenValue(_rest->parts + authored->parts) : *authored;
  };
  const Tween tween = Tweens::Create(std::move(value), resolve(to), duration);
  return from ? tween.From(resolve(from)) : tween;
}

}  // namespace engine
