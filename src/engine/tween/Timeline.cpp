/*
 * Moves a tween or a sequence to a point in time and shows what follows from it. `Advance` turns
 * frame time into a new time and takes a short path when only a value changes; otherwise `Seek`
 * handles the start, the value or the entries, the update and the end, in that order. A sequence
 * seeks its children in their local time. Callbacks can kill or seek the same timeline, so `Seek`
 * goes on after one only while the timeline is alive at the expected time.
 */
#include "engine/tween/Timeline.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/tween/TweenPool.h"

namespace engine {
namespace {

// A named object lets `ValueAt` bind a reference either way, where a temporary would make it copy
// the punch curve.
const std::optional<Curve> NoPunch;

}  // namespace

Timeline::Extras& Timeline::Extra() {
  if (!extras) extras = std::make_unique<Extras>();
  return *extras;
}

bool Timeline::IsOrphan() const {
  if (property && !property->IsAlive()) return true;
  if (!extras) return false;
  const auto& link = extras->link;
  return link && !*link;
}

// A speed of 4 over a distance of 10 gives 2.5 seconds. The flag is cleared because a sequence
// resolves a child when placing it, and `ResolveValues` asks again at the start.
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
  // Has to come first: it reads a relative `end` as an offset, which the lines below make
  // absolute.
  ResolveSpeed();
  if (!hasStartValue) start = property->Get().parts;
  if (relative) end += start;
  hasStartValue = true;
  relative = false;
}

void Timeline::Advance(float delta) {
  const double now = std::max(time, 0.0);
  if (backwards) {
    playing = now - delta > Tolerance;
    Seek(playing ? now - delta : Before, Callbacks::Skip);
    return;
  }

  // Most tweens in most frames are under way and have nobody to tell, so only their value changes.
  const double elapsed = now + delta - delay;
  if (started && !extras && property && elapsed + Tolerance < FullDuration() &&
      property->SetIfAlive(ValueAt(EasedProgress(PhaseAt(elapsed, false))))) {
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
    // The start callback may seek, kill or orphan this timeline. A changed time means that the
    // inner seek has the last word.
    const double startedAt = time;
    Notify(&Extras::onStart);
    if (!StandsAt(startedAt) || IsOrphan()) return;
  }

  const double length = delay + FullDuration();
  // With a delay of 0.5 and two loops of 1, 2.499995 counts as the end and is snapped to exactly
  // 2.5, so that the comparison of `time` with `length` holds.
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
  // Three loops of 1 second end at loop 2, fraction 1. Dividing would give loop 3, fraction 0,
  // which shows the start value.
  return atEnd ? Phase{loops - 1, 1.f} : Phase::Within(elapsed, duration);
}

[[gnu::always_inline]] inline float Timeline::EasedProgress(Phase phase) const {
  return phase.Progress(ease.Evaluate(phase.Point(loopType)), loopType);
}

[[gnu::always_inline]] inline TweenValue Timeline::ValueAt(float progress) const {
  return TweenValue(Interpolate(start, end, progress));
}

TweenValue Timeline::ValueAt(Phase phase) const {
  if (const std::optional<Curve>& punch = extras ? extras->punch : NoPunch)
    return ValueAt(punch->Evaluate(ease.Evaluate(phase.Point(loopType))));
  return ValueAt(EasedProgress(phase));
}

void Timeline::ShowEntries(Phase phase, Callbacks callbacks) {
  const double now = time;
  Extras& state = Extra();

  // Play out every loop that was crossed, so that a long frame misses no callback.
  while (state.loop < phase.loop && StandsAt(now)) {
    MoveCursor(Phase{state.loop}.IsReversed(loopType) ? Before : End, callbacks);
    // Rewinding clears the `fired` marks and the children for the next loop; a yoyo instead plays
    // the next loop back from here.
    if (loopType != LoopType::Yoyo && StandsAt(now)) MoveCursor(Before, Callbacks::Skip);
    if (StandsAt(now)) ++state.loop;
  }
  if (!StandsAt(now)) return;

  state.loop = phase.loop;
  const float progress = ease.Evaluate(phase.Point(loopType));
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
      // Only a return to `Before` rearms a callback. The branch below marks one as fired even when
      // callbacks are skipped, so it stays silent afterwards.
      entry.fired = false;
    } else if (forward && reached && !std::exchange(entry.fired, true) && callbacks == Callbacks::Fire) {
      entry.callback();
    }
  }
}

void Timeline::Finish() {
  // Both flags are set before the callback, so that a restart from within it is not undone.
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
  // Cleared before anything is notified, so a second kill returns at once and any `Seek` still on
  // the stack stops.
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
  // The list is emptied first, so a waiter added meanwhile joins a new list instead of the one
  // being walked.
  for (TaskSource<bool>& waiter : std::exchange(extras->waiters, {})) waiter.Complete(result);
}

}  // namespace engine
