#pragma once

#include <deque>
#include <limits>
#include <optional>

#include "engine/tween/Tweens.h"

namespace engine {

/// The state behind a `Tween` handle; private to the tween module.
///
/// Everything a timeline shows follows from one number, its time, so playing, rewinding, completing and being
/// played by a sequence are all a `Seek`. Any callback may kill or seek the timeline that called it.
struct Timeline {
  /// The time of a timeline that has not begun, which differs from 0 for one of no length.
  static constexpr double Before = -1.0;
  static constexpr double End = std::numeric_limits<double>::infinity();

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

  double FullDuration() const;
  /// Whether its target or its link has been destroyed.
  bool IsOrphan() const;

  /// Turns a speed into a duration, for the distance that the value has to go from where it stands now.
  void ResolveSpeed();
  /// Reads the start value and settles what depends on it.
  void ResolveValues();
  void Seek(double to, Callbacks callbacks);
  void Kill(bool silently = false);

  Tween handle;
  std::unique_ptr<TweenProperty> property;
  const void* target = nullptr;  ///< Only ever prefetched, since it may be gone.
  std::unique_ptr<Extras> extras;
  Curve ease;
  glm::vec4 start{};
  glm::vec4 end{};
  double time = Before;  ///< Includes the delay.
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

 private:
  friend class TweenPool;

  /// A loop, and how far into it.
  struct Phase {
    int loop = 0;
    float fraction = 0.f;
  };

  /// Plays on by `delta` seconds, in its direction.
  void Advance(float delta);
  Phase PhaseAt(double elapsed, bool atEnd) const;
  bool IsReversed(int loop) const { return loopType == LoopType::Yoyo && loop % 2 == 1; }
  bool StandsAt(double expected) const { return alive && time == expected; }
  float EasedProgress(Phase phase) const;
  TweenValue Interpolate(float progress) const;
  TweenValue ValueAt(Phase phase) const;
  void ShowEntries(Phase phase, Callbacks callbacks);
  void MoveCursor(double to, Callbacks callbacks);
  void Finish();
  void Notify(Callback<> Extras::* callback) const;
  void ReleaseWaiters(bool result);
};

/// Owns every timeline. A killed one keeps its memory until the next update is over.
class TweenPool {
 public:
  static TweenPool& Instance();

  Timeline& Add();
  /// Null for a dead handle.
  Timeline* Find(Tween tween);
  void Update(float delta, float unscaledDelta);
  /// Ends every timeline silently and frees it.
  void Clear();

  /// The timelines that no sequence holds, oldest first.
  std::vector<Tween> Roots() const;

  /// Has the next update free the timelines that were killed.
  void NoteDeath() { _hasDead = true; }

 private:
  void Sweep();
  void Prefetch(std::size_t index, std::size_t count) const;

  std::deque<Timeline> _slots;
  std::vector<std::uint32_t> _freeSlots;
  std::vector<Timeline*> _byAge;
  std::uint32_t _lastGeneration = 0;
  bool _hasDead = false;
};

}  // namespace engine
