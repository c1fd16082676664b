#pragma once

#include <algorithm>
#include <limits>
#include <optional>

#include "engine/tween/Tweens.h"

namespace engine {

/// A loop of a timeline, and how far into it.
struct TweenPhase {
  /// Where a timeline of loops of `duration` stands `elapsed` seconds after its delay, short of its end.
  static TweenPhase Within(double elapsed, float duration) {
    return elapsed <= 0.0 || duration <= 0.f ? TweenPhase() : After(elapsed / duration);
  }

  /// Where a timeline stands after `played` loops, which are more than -1.
  static TweenPhase After(double played) {
    const int loop = static_cast<int>(std::min(played, 1e9));
    return {loop, static_cast<float>(played - loop)};
  }

  bool IsReversed(LoopType type) const { return type == LoopType::Yoyo && loop % 2 == 1; }
  /// The point of the ease to take: a yoyo runs every second loop backwards.
  float Point(LoopType type) const { return IsReversed(type) ? 1.f - fraction : fraction; }
  /// An eased point, plus the loops before it for an incremental timeline.
  float Progress(float eased, LoopType type) const {
    return type == LoopType::Incremental ? eased + static_cast<float>(loop) : eased;
  }

  int loop = 0;
  float fraction = 0.f;
};

/// The value a tween shows at a progress, which is its end value exactly at 1.
template <class Value>
Value Interpolate(Value start, Value end, float progress) {
  return progress == 1.f ? end : start + (end - start) * progress;
}

/// The state behind a `Tween` handle; private to the tween module.
///
/// Everything a timeline shows follows from one number, its time, so playing, rewinding, completing and being
/// played by a sequence are all a `Seek`. Any callback may kill or seek the timeline that called it.
struct Timeline {
  /// The time of a timeline that has not begun, which differs from 0 for one of no length.
  static constexpr double Before = -1.0;
  static constexpr double End = std::numeric_limits<double>::infinity();
  /// Frame times are floats, so ten steps of 0.1 must count as a whole second.
  static constexpr double Tolerance = 1e-5;

  static double FullDuration(float duration, int loops) {
    return loops < 0 ? End : static_cast<double>(duration) * loops;
  }

  enum class Callbacks : bool { Skip, Fire };

  /// A tween or a callback placed in a sequence.
  struct Entry {
    double start = 0.0;
    Tween tween = {};
    Callback<> callback = {};
    bool fired = false;
  };

  /// What a plain tween does without, kept aside so that updating thousands of them touches little memory.
  struct Extras {
    std::string id;
    std::optional<Ref<Object>> link;
    std::optional<Curve> punch;
    Callback<> onStart;
    Callback<> onUpdate;
    Callback<> onComplete;
    Callback<> onKill;
    std::vector<TaskSource<bool>> waiters;

    std::vector<Entry> entries;  ///< In order of their start.
    double joinTime = 0.0;
    double cursor = Before;  ///< Where the entries stand within the present loop.
    int loop = 0;
  };

  Extras& Extra();

  double FullDuration() const { return FullDuration(duration, loops); }
  /// Whether its target or its link has been destroyed.
  bool IsOrphan() const;

  /// Turns a speed into a duration, for the distance that the value has to go from where it stands now.
  void ResolveSpeed();
  /// Reads the start value and settles what depends on it.
  void ResolveValues();
  void Seek(double to, Callbacks callbacks);
  void Kill(bool silently = false);
  /// Whether the pool may run it densely from now on: a plain tween of a directly set Vec2, under way.
  bool CanRunDense() const {
    return alive && playing && direct.set && started && !nested && !backwards && !completed && !extras && time >= 0.0 &&
           duration > 0.f && ease.AsEase();
  }

  Tween handle;
  std::unique_ptr<TweenProperty> property;
  const void* target = nullptr;  ///< Only ever prefetched, since it may be gone.
  DirectSetter direct;           ///< The property's, taken when it is made.
  std::unique_ptr<Extras> extras;
  Curve ease;
  glm::vec4 start{};
  glm::vec4 end{};
  double time = Before;   ///< Includes the delay.
  std::uint32_t age = 0;  ///< Its place in the pool's list, oldest first.
  float delay = 0.f;
  float duration = 0.f;
  int loops = 1;
  LoopType loopType = LoopType::Restart;
  bool alive : 1 = false;
  bool isSequence : 1 = false;
  bool nested : 1 = false;
  bool playing : 1 = true;
  bool backwards : 1 = false;
  bool unscaled : 1 = false;
  bool autoKill : 1 = true;
  bool relative : 1 = false;
  bool speedBased : 1 = false;
  bool hasStartValue : 1 = false;
  bool started : 1 = false;
  bool completed : 1 = false;
  bool dense : 1 = false;  ///< Run by the pool, which holds its time meanwhile.

 private:
  friend class TweenPool;

  using Phase = TweenPhase;

  /// Plays on by `delta` seconds, in its direction.
  void Advance(float delta);
  Phase PhaseAt(double elapsed, bool atEnd) const;
  bool StandsAt(double expected) const { return alive && time == expected; }
  float EasedProgress(Phase phase) const;
  TweenValue ValueAt(float progress) const;
  TweenValue ValueAt(Phase phase) const;
  void ShowEntries(Phase phase, Callbacks callbacks);
  void MoveCursor(double to, Callbacks callbacks);
  void Finish();
  void Notify(Callback<> Extras::* callback) const;
  void ReleaseWaiters(bool result);
};

}  // namespace engine
