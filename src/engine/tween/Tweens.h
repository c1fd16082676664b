#pragma once

#include <cmath>
#include <functional>
#include <memory>
#include <vector>

#include "engine/tween/Tween.h"

namespace engine {

class RectTransform;
class Text;
class Transform;

/// A Vec2 of an object as an update may set it itself, without a call through its property; empty for other values.
struct DirectSetter {
  Ref<Object> target;
  void (*set)(Object& target, Vec2 value) = nullptr;
};

/// Reads and writes the one value that a tween changes. Once it is no longer alive it is left alone.
class TweenProperty {
 public:
  virtual ~TweenProperty() = default;
  virtual bool IsAlive() const = 0;
  virtual TweenValue Get() const = 0;
  virtual void Set(TweenValue value) = 0;
  /// Sets the value unless the target is gone, and says which: what a running tween does every frame, in one call.
  virtual bool SetIfAlive(TweenValue value) {
    if (!IsAlive()) return false;
    Set(value);
    return true;
  }
  /// Where the value lives, so that an update can fetch it ahead of time; null where that is not known.
  virtual const void* Target() const { return nullptr; }
  /// The length of a change of this value, which a speed is measured in.
  virtual float Distance(TweenValue change) const { return std::abs(change.parts.x); }
  /// Asked once, as the tween is made.
  virtual DirectSetter Direct() const { return {}; }
};

/// Makes tweens. Each one plays from the next update on and ends silently when its target is destroyed.
namespace Tweens {

Tween Create(std::unique_ptr<TweenProperty> property, TweenValue end, float duration);

/// Tweens any float, Vec2 or Color of an object through two accessors, which may be methods or lambdas that take
/// the target: `To(*bar, &Bar::Level, &Bar::SetLevel, 1.f, 0.3f)`.
template <std::derived_from<Object> T, class Getter, class Setter>
Tween To(T& target, Getter get, Setter set, TweenValue end, float duration) {
  using Value = std::remove_cvref_t<std::invoke_result_t<Getter, T&>>;
  static_assert(!std::integral<Value>, "Whole numbers are tweened with Tweens::Count");

  struct Accessors final : TweenProperty {
    Accessors(T& target, Getter get, Setter set) : target(&target), get(std::move(get)), set(std::move(set)) {}
    bool IsAlive() const override { return target != nullptr; }
    const void* Target() const override { return target.Get(); }
    TweenValue Get() const override { return std::invoke(get, *target); }
    void Set(TweenValue value) override { std::invoke(set, *target, value.As<Value>()); }
    bool SetIfAlive(TweenValue value) override {
      T* object = target.Get();
      if (object) std::invoke(set, *object, value.As<Value>());
      return object != nullptr;
    }
    float Distance(TweenValue change) const override {
      return std::same_as<Value, Vec2> ? Length(change.As<Vec2>()) : TweenProperty::Distance(change);
    }
    DirectSetter Direct() const override {
      // A setter without state can be called from anywhere; one that captures something is left to `Set`.
      if constexpr (std::same_as<Value, Vec2> && std::is_empty_v<Setter> && std::default_initializable<Setter>) {
        return {target, [](Object& object, Vec2 value) { std::invoke(Setter{}, static_cast<T&>(object), value); }};
      } else {
        return {};
      }
    }

    Ref<T> target;
    [[no_unique_address]] Getter get;
    [[no_unique_address]] Setter set;
  };
  return Create(std::make_unique<Accessors>(target, std::move(get), std::move(set)), end, duration);
}

/// Tweens a field of `owner`: `To(*this, _radius, 3.f, 0.5f)`.
template <class Value>
Tween To(Object& owner, Value& field, TweenValue end, float duration) {
  return To(
      owner, [&field](Object&) { return field; }, [&field](Object&, Value value) { field = value; }, end, duration);
}

/// Hands every step between two numbers to a callback.
Tween Value(float from, float to, float duration, Callback<float> step);
Tween Count(int from, int to, float duration, Callback<int> step);

Tween DelayedCall(float seconds, Callback<> callback);
engine::Sequence Sequence();

Tween Move(Transform& target, Vec2 end, float duration);
Tween MoveX(Transform& target, float end, float duration);
Tween MoveY(Transform& target, float end, float duration);
Tween LocalMove(Transform& target, Vec2 end, float duration);
Tween LocalMoveX(Transform& target, float end, float duration);
Tween LocalMoveY(Transform& target, float end, float duration);
/// Takes a Vec2, or one number for both axes.
Tween Scale(Transform& target, TweenValue end, float duration);
Tween ScaleX(Transform& target, float end, float duration);
Tween ScaleY(Transform& target, float end, float duration);
/// Turns the local rotation through every degree up to `end`; it takes no short cut.
Tween Rotate(Transform& target, float end, float duration);

Tween AnchoredMove(RectTransform& target, Vec2 end, float duration);
Tween AnchoredMoveX(RectTransform& target, float end, float duration);
Tween AnchoredMoveY(RectTransform& target, float end, float duration);
Tween SizeDelta(RectTransform& target, Vec2 end, float duration);
Tween AnchorMin(RectTransform& target, Vec2 end, float duration);
Tween AnchorMax(RectTransform& target, Vec2 end, float duration);

/// Turns a tween into a punch: the value swings out by the tween's end value, `vibrato` times a second, and comes
/// to rest where it began. Elasticity (0..1) is how far it swings back past the start.
Tween Punch(Tween tween, int vibrato = 10, float elasticity = 1.f);
Tween PunchScale(Transform& target, TweenValue strength, float duration, int vibrato = 10, float elasticity = 1.f);

/// Tweens the colour of a sprite renderer, an image or a text.
template <class T>
Tween Colorize(T& target, Color end, float duration) {
  if constexpr (requires { target.GetColor(); }) {
    return To(target, &T::GetColor, &T::SetColor, end, duration);
  } else {
    return To(target, &T::Color, &T::SetColor, end, duration);
  }
}

/// Tweens the tint that is blended over a sprite renderer or an image.
template <class T>
Tween Tint(T& target, Color end, float duration) {
  return To(target, &T::Tint, &T::SetTint, end, duration);
}

/// Tweens the alpha of a canvas group, a sprite renderer, an image or a text.
template <class T>
Tween Fade(T& target, float end, float duration) {
  return To(target, &T::Alpha, &T::SetAlpha, end, duration);
}

template <class T>
Tween Fill(T& image, float end, float duration) {
  return To(image, &T::FillAmount, &T::SetFillAmount, end, duration);
}

/// Types a text letter by letter, markup intact. When `end` begins with what is shown, it goes on from there.
Tween Typewrite(Text& text, std::string end, float duration);

/// Makes room for that many tweens and sequences at once, so that up to that many play without the pools growing.
void SetCapacity(int tweens, int sequences);

/// The tweens that are playing, without those inside sequences.
std::vector<Tween> Playing();
void KillAll(bool complete = false);

/// Advances every tween. The loop calls it once a frame.
void Update(float delta, float unscaledDelta);

}  // namespace Tweens
}  // namespace engine
