#include "engine/tween/Timeline.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/core/Log.h"

namespace engine {
namespace {

/// Frame times are floats, so ten steps of 0.1 must count as a whole second.
constexpr double Tolerance = 1e-5;
const std::optional<Curve> NoPunch;

}  // namespace

Timeline::Extras& Timeline::Extra() {
  if (!extras) extras = std::make_unique<Extras>();
  return *extras;
}

double Timeline::FullDuration() const { return loops < 0 ? End : static_cast<double>(duration) * loops; }

bool Timeline::IsOrphan() const {
  if (property && !property->IsAlive()) return true;
  if (!extras) return false;
  const auto& link = extras->link;
  return link && !*link;
}

void Timeline::ResolveSpeed() {
  if (!property || !speedBased) return;
  const glm::vec4 from = hasStartValue ? start : property->Get().parts;
  const float distance = property->Distance(TweenValue(relative ? end : end - from));
  // Without speed it never arrives.
  duration = duration > 0.f ? distance / duration : std::numeric_limits<float>::max();
  speedBased = false;
}

void Timeline::ResolveValues() {
  if (!property) return;
  ResolveSpeed();
  if (!hasStartValue) start = property->Get().parts;
  if (relative) end += start;
  hasStartValue = true;
  relative = false;
}

[[gnu::always_inline]] inline void Timeline::Advance(float delta) {
  const double now = std::max(time, 0.0);
  if (backwards) {
    playing = now - delta > Tolerance;
    Seek(playing ? now - delta : Before, Callbacks::Skip);
    return;
  }

  // Most tweens in most frames are under way and have nobody to tell, so only their value changes.
  const double elapsed = now + delta - delay;
  if (started && !extras && property && elapsed + Tolerance < FullDuration() &&
      property->SetIfAlive(Interpolate(EasedProgress(PhaseAt(elapsed, false))))) {
    time = now + delta;
  } else {
    Seek(now + delta, Callbacks::Fire);
  }
}

void Timeline::Seek(double to, Callbacks callbacks) {
  if (IsOrphan()) {
    Kill(true);
    return;
  }
  if (!started) {
    if (to + Tolerance < delay) {
      time = to < 0.0 ? Before : to;
      return;
    }
    started = true;
    ResolveValues();
    const double startedAt = time;
    Notify(&Extras::onStart);
    if (!StandsAt(startedAt) || IsOrphan()) return;
  }

  const double length = delay + FullDuration();
  const bool atEnd = to + Tolerance >= length;
  if (atEnd && completed && time == length) return;
  to = atEnd ? length : to + Tolerance < 0.0 ? Before : std::max(to, 0.0);
  if (to == Before && time == Before) return;

  time = to;
  completed = false;
  const Phase phase = PhaseAt(to - delay, atEnd);
  if (property)
    property->Set(ValueAt(phase));
  else if (isSequence)
    ShowEntries(phase, callbacks);

  if (extras && StandsAt(to)) Notify(&Extras::onUpdate);
  if (atEnd && StandsAt(to) && !completed) Finish();
}

[[gnu::always_inline]] inline Timeline::Phase Timeline::PhaseAt(double elapsed, bool atEnd) const {
  if (atEnd) return {loops - 1, 1.f};
  if (elapsed <= 0.0 || duration <= 0.f) return {};
  const double played = elapsed / duration;
  const int loop = static_cast<int>(std::min(played, 1e9));
  return {loop, static_cast<float>(played - loop)};
}

[[gnu::always_inline]] inline float Timeline::EasedProgress(Phase phase) const {
  const float progress = ease.Evaluate(IsReversed(phase.loop) ? 1.f - phase.fraction : phase.fraction);
  return loopType == LoopType::Incremental ? progress + static_cast<float>(phase.loop) : progress;
}

[[gnu::always_inline]] inline TweenValue Timeline::Interpolate(float progress) const {
  return TweenValue(progress == 1.f ? end : start + (end - start) * progress);
}

TweenValue Timeline::ValueAt(Phase phase) const {
  if (const std::optional<Curve>& punch = extras ? extras->punch : NoPunch) {
    const float progress = ease.Evaluate(IsReversed(phase.loop) ? 1.f - phase.fraction : phase.fraction);
    return Interpolate(punch->Evaluate(progress));
  }
  return Interpolate(EasedProgress(phase));
}

void Timeline::ShowEntries(Phase phase, Callbacks callbacks) {
  const double now = time;
  Extras& state = Extra();

  // Play out every loop that was crossed, so that a long frame misses no callback.
  while (state.loop < phase.loop && StandsAt(now)) {
    MoveCursor(IsReversed(state.loop) ? Before : End, callbacks);
    if (loopType != LoopType::Yoyo && StandsAt(now)) MoveCursor(Before, Callbacks::Skip);
    if (StandsAt(now)) ++state.loop;
  }
  if (!StandsAt(now)) return;

  state.loop = phase.loop;
  const float progress = ease.Evaluate(IsReversed(phase.loop) ? 1.f - phase.fraction : phase.fraction);
  if (now + Tolerance < delay)
    MoveCursor(Before, Callbacks::Skip);
  else
    MoveCursor(progress >= 1.f ? End : static_cast<double>(std::max(progress, 0.f)) * duration, callbacks);
}

void Timeline::MoveCursor(double to, Callbacks callbacks) {
  const double now = time;
  std::vector<Entry>& entries = extras->entries;
  const bool forward = to >= std::exchange(extras->cursor, to);

  // Going back visits the entries in reverse, so that the earliest tween of a value has the last word.
  for (std::size_t step = 0; step < entries.size() && StandsAt(now); ++step) {
    Entry& entry = entries[forward ? step : entries.size() - 1 - step];
    const bool reached = to + Tolerance >= entry.start;
    if (Timeline* child = TweenPool::Instance().Find(entry.tween)) {
      child->Seek(reached ? std::max(to - entry.start, 0.0) : Before, callbacks);
    } else if (to == Before) {
      entry.fired = false;
    } else if (forward && reached && !std::exchange(entry.fired, true) && callbacks == Callbacks::Fire) {
      entry.callback();
    }
  }
}

void Timeline::Finish() {
  completed = true;
  playing = false;
  Notify(&Extras::onComplete);
  // The completion action may have restarted it.
  if (completed && autoKill && !nested)
    Kill();
  else
    ReleaseWaiters(true);
}

void Timeline::Kill(bool silently) {
  if (!alive) return;
  alive = false;
  TweenPool::Instance().NoteDeath();
  if (!extras) return;

  for (const Entry& entry : extras->entries)
    if (Timeline* child = TweenPool::Instance().Find(entry.tween)) child->Kill(silently);
  if (!silently && !IsOrphan()) Notify(&Extras::onKill);
  ReleaseWaiters(completed);
}

void Timeline::Notify(Callback<> Extras::* callback) const {
  if (extras) ((*extras).*callback)();
}

void Timeline::ReleaseWaiters(bool result) {
  if (!extras) return;
  for (TaskSource<bool>& waiter : std::exchange(extras->waiters, {})) waiter.Complete(result);
}

TweenPool& TweenPool::Instance() {
  // Never destroyed: handles in static objects may be used while the program exits.
  static TweenPool* const pool = new TweenPool;
  return *pool;
}

Timeline& TweenPool::Add() {
  if (_freeSlots.empty()) {
    _freeSlots.push_back(static_cast<std::uint32_t>(_slots.size()));
    _slots.emplace_back();
  }
  Timeline& timeline = _slots[_freeSlots.back()];
  timeline.handle._slot = _freeSlots.back();
  timeline.handle._generation = ++_lastGeneration;
  timeline.alive = true;
  _freeSlots.pop_back();
  _byAge.push_back(&timeline);
  return timeline;
}

Timeline* TweenPool::Find(Tween tween) {
  if (tween == Tween()) return nullptr;
  Timeline& timeline = _slots[tween._slot];
  return timeline.alive && timeline.handle == tween ? &timeline : nullptr;
}

void TweenPool::Update(float delta, float unscaledDelta) {
  // Tweens that callbacks make wait for the next update.
  for (std::size_t i = 0, count = _byAge.size(); i < count; ++i) {
    Prefetch(i, count);
    Timeline& timeline = *_byAge[i];
    if (timeline.alive && !timeline.nested) {
      try {
        const float step = timeline.unscaled ? unscaledDelta : delta;
        if (timeline.playing)
          timeline.Advance(step);
        else if (timeline.IsOrphan())
          timeline.Kill(true);
      } catch (const std::exception& error) {
        Log::Error("A callback of the tween \"{}\" failed: {}", timeline.Extra().id, error.what());
        timeline.Kill(true);
      }
    }
  }
  if (std::exchange(_hasDead, false)) Sweep();
}

void TweenPool::Prefetch(std::size_t index, std::size_t count) const {
  // Thousands of timelines, their properties and targets lie all over the heap, and waiting for each in turn is most
  // of an update: the timeline is fetched two steps ahead of its property, and the property ahead of its use.
  constexpr std::size_t Ahead = 8;
  if (index + 2 * Ahead < count) {
    const auto* bytes = reinterpret_cast<const char*>(_byAge[index + 2 * Ahead]);
    __builtin_prefetch(bytes);
    __builtin_prefetch(bytes + sizeof(Timeline) - 1);
  }
  if (index + Ahead < count) {
    const Timeline& timeline = *_byAge[index + Ahead];
    __builtin_prefetch(timeline.property.get());
    __builtin_prefetch(timeline.target);
  }
}

std::vector<Tween> TweenPool::Roots() const {
  std::vector<Tween> roots;
  for (const Timeline* timeline : _byAge)
    if (timeline->alive && !timeline->nested) roots.push_back(timeline->handle);
  return roots;
}

void TweenPool::Clear() {
  for (Timeline* timeline : _byAge) timeline->alive = false;
  Sweep();
}

void TweenPool::Sweep() {
  // What a callback captured may make or kill tweens as it is destroyed, so that waits until the lists are sound.
  std::vector<Timeline> dead;
  std::erase_if(_byAge, [&](Timeline* timeline) {
    if (timeline->alive) return false;
    _freeSlots.push_back(timeline->handle._slot);
    dead.push_back(std::exchange(*timeline, {}));
    return true;
  });
}

}  // namespace engine
