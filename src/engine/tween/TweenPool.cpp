#include "engine/tween/TweenPool.h"

#include <algorithm>
#include <utility>

#include "engine/core/Log.h"

namespace engine {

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
  timeline.age = static_cast<std::uint32_t>(_byAge.size());
  _freeSlots.pop_back();
  _byAge.push_back(&timeline);
  _runners.emplace_back();
  return timeline;
}

Timeline* TweenPool::Find(Tween tween) {
  if (tween == Tween()) return nullptr;
  Timeline& timeline = _slots[tween._slot];
  if (!timeline.alive || timeline.handle != tween) return nullptr;
  if (timeline.dense) StopDense(timeline.age);
  return &timeline;
}

void TweenPool::Update(float delta, float unscaledDelta) {
  // Tweens that callbacks make wait for the next update.
  const std::size_t count = _byAge.size();
  for (std::size_t i = RunDense(0, count, delta, unscaledDelta); i < count;
       i = RunDense(i + 1, count, delta, unscaledDelta)) {
    Prefetch(i, count);
    if (_runners[i].dense) StopDense(i);

    Timeline& timeline = *_byAge[i];
    if (!timeline.alive || timeline.nested) continue;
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
    if (timeline.CanRunDense()) StartDense(i);
  }
  if (std::exchange(_hasDead, false)) Sweep();
}

std::size_t TweenPool::RunDense(std::size_t index, std::size_t count, float delta, float unscaledDelta) {
  for (;; ++index) {
    try {
      return RunDenseUntilThrown(index, count, delta, unscaledDelta);
    } catch (const std::exception& error) {
      StopDense(index);
      Log::Error("Setting the value of a tween failed: {}", error.what());
      _byAge[index]->Kill(true);
    }
  }
}

[[gnu::always_inline]] inline std::size_t TweenPool::RunDenseUntilThrown(std::size_t& index, std::size_t count,
                                                                         float delta, float unscaledDelta) {
  // What `Timeline::Advance` does for a tween under way, on the copies, up to the first timeline with more to do.
  for (; index < count && _runners[index].dense; ++index) {
    const Runner& runner = _runners[index];
    // The targets lie apart on the heap, and when other processes crowd the caches, waiting for each in turn is most
    // of the run: the first two lines of a target a few runners on are fetched ahead. A stale one is harmless; a dead
    // one has no address to step past.
    constexpr std::size_t Ahead = 8;
    if (index + Ahead < count) {
      if (const auto* ahead = reinterpret_cast<const char*>(_runners[index + Ahead].target.Get())) {
        __builtin_prefetch(ahead);
        __builtin_prefetch(ahead + 64);
      }
    }
    const float step = runner.unscaled ? unscaledDelta : delta;
    double elapsed = runner.time + step;
    double full = runner.forever ? Timeline::End : runner.duration;
    if (!runner.plain) [[unlikely]] {
      elapsed -= _byAge[index]->delay;
      full = _byAge[index]->FullDuration();
    }
    Object* const target = runner.target.Get();
    if (!target || !(elapsed + Timeline::Tolerance < full)) break;

    // It has started, so at worst it is within the tolerance short of its delay, where the ease gives 0 either way.
    const TweenPhase phase = TweenPhase::After(elapsed / runner.duration);
    const float progress = phase.Progress(Evaluate(runner.ease, phase.Point(runner.loopType)), runner.loopType);
    const double time = runner.time + step;
    _setters[runner.setter](*target, Interpolate(runner.start, runner.end, progress));
    // A setter may have made tweens, which moves the list.
    _runners[index].time = time;
  }
  return index;
}

void TweenPool::StartDense(std::size_t index) {
  Timeline& timeline = *_byAge[index];
  const auto setter = static_cast<std::size_t>(std::ranges::find(_setters, timeline.direct.set) - _setters.begin());
  if (setter == _setters.size()) {
    if (setter == MaxSetters) return;
    _setters.push_back(timeline.direct.set);
  }
  timeline.dense = true;
  _runners[index] = {
      .target = timeline.direct.target,
      .time = timeline.time,
      .start = {timeline.start.x, timeline.start.y},
      .end = {timeline.end.x, timeline.end.y},
      .duration = timeline.duration,
      .setter = static_cast<std::uint8_t>(setter),
      .ease = *timeline.ease.AsEase(),
      .loopType = timeline.loopType,
      .dense = true,
      .unscaled = timeline.unscaled,
      .plain = timeline.delay == 0.f && (timeline.loops == 1 || timeline.loops < 0),
      .forever = timeline.loops < 0,
  };
}

void TweenPool::StopDense(std::size_t index) {
  _byAge[index]->time = _runners[index].time;
  _byAge[index]->dense = false;
  _runners[index].dense = false;
}

void TweenPool::Prefetch(std::size_t index, std::size_t count) const {
  // Thousands of timelines, their properties and targets lie all over the heap, and waiting for each in turn is most
  // of an update: the timeline is fetched two steps ahead of its property, and the property ahead of its use.
  constexpr std::size_t Ahead = 8;
  if (index + 2 * Ahead < count && !_runners[index + 2 * Ahead].dense) {
    const auto* bytes = reinterpret_cast<const char*>(_byAge[index + 2 * Ahead]);
    __builtin_prefetch(bytes);
    __builtin_prefetch(bytes + sizeof(Timeline) - 1);
  }
  if (index + Ahead < count && !_runners[index + Ahead].dense) {
    const Timeline& timeline = *_byAge[index + Ahead];
    __builtin_prefetch(timeline.property.get());
    __builtin_prefetch(timeline.target);
  }
}

void TweenPool::Reserve(std::size_t timelines) {
  while (_slots.size() < timelines) {
    _freeSlots.push_back(static_cast<std::uint32_t>(_slots.size()));
    _slots.emplace_back();
  }
  _freeSlots.reserve(_slots.size());
  _byAge.reserve(timelines);
  _runners.reserve(timelines);
}

std::size_t TweenPool::Capacity() const {
  return std::min({_slots.size(), _freeSlots.capacity(), _byAge.capacity(), _runners.capacity()});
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
  std::size_t kept = 0;
  for (std::size_t i = 0; i < _byAge.size(); ++i) {
    Timeline& timeline = *_byAge[i];
    if (timeline.alive) {
      timeline.age = static_cast<std::uint32_t>(kept);
      _byAge[kept] = _byAge[i];
      _runners[kept++] = _runners[i];
    } else {
      _freeSlots.push_back(timeline.handle._slot);
      dead.push_back(std::exchange(timeline, {}));
    }
  }
  _byAge.resize(kept);
  _runners.resize(kept);
}

}  // namespace engine
