/*
 * Builds tweens and passes the global commands on to the pool that plays them. A value to change
 * is wrapped in a property, and `Create` moves that property into a timeline taken from
 * `TweenPool`; delayed calls and sequences take a timeline without a property. Callers get
 * handles, never the timeline itself, so each later change has to find it in the pool again. Two
 * phase hooks drive the whole: one advances the pool by the frame's time, the other empties it at
 * shutdown.
 */
#include "engine/tween/Tweens.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/scene/Loop.h"
#include "engine/scene/Transform.h"
#include "engine/text/Text.h"
#include "engine/tween/TweenPool.h"

namespace engine {
namespace {

constexpr int X = 0;
constexpr int Y = 1;

// The pool lists the timeline for the next update as soon as it is added, so callers fill it in
// right away. The reference survives further additions, as the pool keeps timelines in a deque
// that only grows at its end. A negative duration becomes 0.
Timeline& NewTimeline(float duration) {
  Timeline& timeline = TweenPool::Instance().Add();
  timeline.duration = std::max(duration, 0.f);
  return timeline;
}

/// With the accessors as template arguments the compiler sees through them, which counts for thousands of tweens.
template <auto Get, auto Set, class T>
Tween Whole(T& target, TweenValue end, float duration) {
  const auto get = [](T& object) { return (object.*Get)(); };
  // It captures nothing on purpose: only an empty setter of a Vec2 gets a `DirectSetter` from
  // `To`, and a capture here would send every move and scale through the property instead.
  const auto set = [](T& object, auto value) { (object.*Set)(value); };
  return Tweens::To(target, get, set, end, duration);
}

/// One axis of a vector, leaving the other to whoever else changes it.
template <auto Get, auto Set, class T>
Tween OneAxis(T& target, int axis, float end, float duration) {
  const auto get = [axis](T& object) { return (object.*Get)()[axis]; };
  // The vector is read afresh at each step, so two tweens can share it. At (3, 7) an X tween
  // writes (4, 7), and a Y tween after it reads that and writes (4, 8).
  const auto set = [axis](T& object, float value) {
    Vec2 vector = (object.*Get)();
    vector[axis] = value;
    (object.*Set)(vector);
  };
  return Tweens::To(target, get, set, end, duration);
}

// The cast picks the overload that takes a Vec2, which an `auto` template argument could not do by
// itself.
constexpr auto SetScale = static_cast<void (Transform::*)(Vec2)>(&Transform::SetLocalScale);

/// A number that lives in no object: each step goes to a callback, whose owner guards it.
class ReportedNumber final : public TweenProperty {
 public:
  ReportedNumber(float start, Callback<float> report) : _value(start), _report(std::move(report)) {}

  // Gives `from` until the first step, and the last reported number after that.
  TweenValue Get() const override { return _value; }

  void Set(TweenValue value) override {
    _value = value.As<float>();
    _report(_value);
  }

  // An empty callback counts as a dead target, so `SetIfAlive` never calls it.
  bool IsAlive() const override { return static_cast<bool>(_report); }

 private:
  float _value;
  Callback<float> _report;
};

/// The progress of a count. The whole numbers are worked out in double precision, which holds every one of them.
class ReportedCount final : public TweenProperty {
 public:
  ReportedCount(int from, int to, Callback<int> report) : _from(from), _to(to), _report(std::move(report)) {}

  // The tween itself runs from 0 to 1; the real range stays in `_from` and `_to`.
  TweenValue Get() const override { return 0.f; }

  void Set(TweenValue progress) override {
    using Limits = std::numeric_limits<int>;
    // From 0 to 10, a progress of 0.26 gives 2.6 and reports 3. At exactly 1 `std::lerp` returns
    // `_to` itself, so the count ends on its number. An ease may overshoot, and converting a
    // double beyond the range of int is undefined, hence the clamp below.
    const double count = std::nearbyint(std::lerp(_from, _to, static_cast<double>(progress.As<float>())));
    _report(static_cast<int>(std::clamp<double>(count, Limits::min(), Limits::max())));
  }

  bool IsAlive() const override { return static_cast<bool>(_report); }

 private:
  double _from;
  double _to;
  Callback<int> _report;
};

/// The progress of typing. The whole text is laid out from the start, so that no word moves as it grows.
class TypedText final : public TweenProperty {
 public:
  TypedText(Text& text, std::string end) : _text(&text), _end(std::move(end)) {}

  bool IsAlive() const override { return _text != nullptr; }
  TweenValue Get() const override { return 0.f; }

  void Set(TweenValue value) override {
    // Worked out at the first step, not when the tween is made, and before `SetText` replaces the
    // value it compares with. A text that does not begin the new one starts again from 0.
    if (!_alreadyShown) _alreadyShown = _end.starts_with(_text->Value()) ? _text->VisibleCharacters() : 0;
    _text->SetText(_end);

    // The clamp keeps an overshooting ease from asking for more characters than there are. With 5
    // characters and 3 already shown, a progress of 0.5 shows 3 + 1 = 4. At 1 no limit is set.
    const float progress = Clamp01(value.As<float>());
    const auto remaining = static_cast<float>(_text->CharacterCount() - *_alreadyShown);
    if (progress < 1.f) _text->SetVisibleCharacters(*_alreadyShown + RoundToInt(remaining * progress));
  }

 private:
  Ref<Text> _text;
  std::string _end;
  // Empty until the first step, since 0 is a valid count.
  std::optional<int> _alreadyShown;
};

// Both times are passed on, and the pool picks one for each timeline by its `unscaled` flag.
void UpdateTweens() { Tweens::Update(Time::Delta(), Time::UnscaledDelta()); }
void DropTweens() { TweenPool::Instance().Clear(); }

}  // namespace

RUN_IN_PHASE(Phase::Tweens, UpdateTweens);
RUN_IN_PHASE(Phase::Shutdown, DropTweens);

namespace Tweens {

// `property` must not be null. Its target and direct setter are asked for before the move, which
// leaves the pointer empty. The start value is not read here.
Tween Create(std::unique_ptr<TweenProperty> property, TweenValue end, float duration) {
  Timeline& timeline = NewTimeline(duration);
  timeline.target = property->Target();
  timeline.direct = property->Direct();
  timeline.property = std::move(property);
  timeline.end = end.parts;
  timeline.ease = Ease::OutQuad;
  return timeline.handle;
}

Tween Value(float from, float to, float duration, Callback<float> step) {
  return Create(std::make_unique<ReportedNumber>(from, std::move(step)), to, duration);
}

Tween Count(int from, int to, float duration, Callback<int> step) {
  return Create(std::make_unique<ReportedCount>(from, to, std::move(step)), 1.f, duration);
}

// The timeline has no property: its duration is the wait, and its completion makes the call.
Tween DelayedCall(float seconds, Callback<> callback) {
  return NewTimeline(seconds).handle.OnComplete(std::move(callback));
}

// The return type is qualified because inside this namespace the function's own name hides the
// class.
engine::Sequence Sequence() {
  Timeline& timeline = NewTimeline(0.f);
  timeline.isSequence = true;
  return engine::Sequence(timeline.handle);
}

Tween Move(Transform& target, Vec2 end, float duration) {
  return Whole<&Transform::Position, &Transform::SetPosition>(target, end, duration);
}

Tween MoveX(Transform& target, float end, float duration) {
  return OneAxis<&Transform::Position, &Transform::SetPosition>(target, X, end, duration);
}

Tween MoveY(Transform& target, float end, float duration) {
  return OneAxis<&Transform::Position, &Transform::SetPosition>(target, Y, end, duration);
}

Tween LocalMove(Transform& target, Vec2 end, float duration) {
  return Whole<&Transform::LocalPosition, &Transform::SetLocalPosition>(target, end, duration);
}

Tween LocalMoveX(Transform& target, float end, float duration) {
  return OneAxis<&Transform::LocalPosition, &Transform::SetLocalPosition>(target, X, end, duration);
}

Tween LocalMoveY(Transform& target, float end, float duration) {
  return OneAxis<&Transform::LocalPosition, &Transform::SetLocalPosition>(target, Y, end, duration);
}

Tween Scale(Transform& target, TweenValue end, float duration) {
  return Whole<&Transform::LocalScale, SetScale>(target, end, duration);
}

Tween ScaleX(Transform& target, float end, float duration) {
  return OneAxis<&Transform::LocalScale, SetScale>(target, X, end, duration);
}

Tween ScaleY(Transform& target, float end, float duration) {
  return OneAxis<&Transform::LocalScale, SetScale>(target, Y, end, duration);
}

Tween Rotate(Transform& target, float end, float duration) {
  return Whole<&Transform::LocalRotation, &Transform::SetLocalRotation>(target, end, duration);
}

Tween AnchoredMove(RectTransform& target, Vec2 end, float duration) {
  return Whole<&RectTransform::AnchoredPosition, &RectTransform::SetAnchoredPosition>(target, end, duration);
}

Tween AnchoredMoveX(RectTransform& target, float end, float duration) {
  return OneAxis<&RectTransform::AnchoredPosition, &RectTransform::SetAnchoredPosition>(target, X, end, duration);
}

Tween AnchoredMoveY(RectTransform& target, float end, float duration) {
  return OneAxis<&RectTransform::AnchoredPosition, &RectTransform::SetAnchoredPosition>(target, Y, end, duration);
}

Tween SizeDelta(RectTransform& target, Vec2 end, float duration) {
  return Whole<&RectTransform::SizeDelta, &RectTransform::SetSizeDelta>(target, end, duration);
}

Tween AnchorMin(RectTransform& target, Vec2 end, float duration) {
  return Whole<&RectTransform::AnchorMin, &RectTransform::SetAnchorMin>(target, end, duration);
}

Tween AnchorMax(RectTransform& target, Vec2 end, float duration) {
  return Whole<&RectTransform::AnchorMax, &RectTransform::SetAnchorMax>(target, end, duration);
}

// The number of swings is fixed from the duration the tween has now: 10 a second over 0.25 seconds
// gives 2.5, cut to 2, while 20 seconds would give 200 and is held to 100. The linear ease
// replaces the one from `Create`, so that the punch curve alone shapes the motion.
Tween Punch(Tween tween, int vibrato, float elasticity) {
  if (Timeline* timeline = TweenPool::Instance().Find(tween)) {
    constexpr int MostSwings = 100;
    const int swings = std::min(TruncateToInt(static_cast<float>(vibrato) * timeline->duration), MostSwings);
    timeline->Extra().punch = Curve::Punch(swings, elasticity);
  }
  return tween.Relative().SetEase(Ease::Linear);
}

// The strength passes as an end value, which `Punch` then makes relative: at a scale of 1, a
// strength of 0.2 swings towards 1.2 and not towards 0.2.
Tween PunchScale(Transform& target, TweenValue strength, float duration, int vibrato, float elasticity) {
  return Punch(Scale(target, strength, duration), vibrato, elasticity);
}

Tween Typewrite(Text& text, std::string end, float duration) {
  return Create(std::make_unique<TypedText>(text, std::move(end)), 1.f, duration);
}

void SetCapacity(int tweens, int sequences) {
  // A negative number would turn into a huge size in the casts below. They come before the sum,
  // which could overflow an int.
  if (tweens < 0 || sequences < 0) {
    Log::Error("A capacity of {} tweens and {} sequences is no capacity.", tweens, sequences);
    return;
  }
  // A sequence is a timeline like any tween, and the tweens it plays count among the tweens.
  TweenPool::Instance().Reserve(static_cast<std::size_t>(tweens) + static_cast<std::size_t>(sequences));
}

// The pool's roots include paused tweens, which are dropped here.
std::vector<Tween> Playing() {
  std::vector<Tween> tweens = TweenPool::Instance().Roots();
  std::erase_if(tweens, [](Tween tween) { return !tween.IsPlaying(); });
  return tweens;
}

// Walks a copy of the handles, so callbacks may change the pool meanwhile. Tweens they make are
// not in the copy and live on.
void KillAll(bool complete) {
  for (const Tween tween : TweenPool::Instance().Roots()) tween.Kill(complete);
}

void Update(float delta, float unscaledDelta) { TweenPool::Instance().Update(delta, unscaledDelta); }

}  // namespace Tweens
}  // namespace engine
