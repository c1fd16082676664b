#pragma once

#include <deque>
#include <vector>

#include "engine/tween/Timeline.h"

namespace engine {

/// Owns every timeline. A killed one keeps its memory until the next update is over.
///
/// An update plays the timelines oldest first, so that of two tweens on one value the later wins. Most of a crowd of
/// tweens are plain ones under way with nobody to tell, setting a Vec2: each of those runs densely, from a copy of
/// what it needs kept beside it, without a look at its timeline or its property. Whoever finds the
/// timeline through a handle takes it out of the dense run first, so nothing else ever sees the copy.
class TweenPool {
 public:
  static TweenPool& Instance();

  Timeline& Add();
  /// Null for a dead handle. The timeline is then its own again, for the caller to read or change.
  Timeline* Find(Tween tween);
  void Update(float delta, float unscaledDelta);
  /// Ends every timeline silently and frees it.
  void Clear();

  /// Makes room for that many timelines, so that up to that many live at once without the pool growing.
  void Reserve(std::size_t timelines);
  /// How many timelines can live at once without the pool growing.
  std::size_t Capacity() const;

  /// The timelines that no sequence holds, oldest first.
  std::vector<Tween> Roots() const;

  /// Has the next update free the timelines that were killed.
  void NoteDeath() { _hasDead = true; }

 private:
  /// What a dense run of a timeline needs, in three fourths of a cache line. A delay and a count of loops other than
  /// one or forever are rare, and are read from the timeline itself.
  struct alignas(16) Runner {
    Ref<Object> target;
    double time = 0.0;
    Vec2 start{0.f};
    Vec2 end{0.f};
    float duration = 0.f;
    std::uint8_t setter = 0;  ///< Its place in `_setters`.
    Ease ease = Ease::Linear;
    LoopType loopType = LoopType::Restart;
    bool dense : 1 = false;
    bool unscaled : 1 = false;
    bool plain : 1 = false;  ///< Without a delay, and played once or forever.
    bool forever : 1 = false;
  };
  static_assert(sizeof(Runner) == 48);
  using Setter = void (*)(Object& target, Vec2 value);
  static constexpr std::size_t MaxSetters = 256;

  /// Plays the dense runners from `index` on by a frame, up to the first that isn't one or whose timeline has more to
  /// do than set a value, which it leaves as it was. Returns where it stopped.
  std::size_t RunDense(std::size_t index, std::size_t count, float delta, float unscaledDelta);
  /// The same, which leaves `index` at the tween whose setter threw.
  std::size_t RunDenseUntilThrown(std::size_t& index, std::size_t count, float delta, float unscaledDelta);
  /// Unless every place for a setter is taken by others, when the timeline goes on the general way.
  void StartDense(std::size_t index);
  /// Hands a dense runner's time back to its timeline.
  void StopDense(std::size_t index);

  void Sweep();
  void Prefetch(std::size_t index, std::size_t count) const;

  std::deque<Timeline> _slots;
  std::vector<std::uint32_t> _freeSlots;
  std::vector<Timeline*> _byAge;
  std::vector<Runner> _runners;  ///< Beside each of `_byAge`.
  std::vector<Setter> _setters;  ///< Those of the dense runners, which are few: each kind of value has its own.
  std::uint32_t _lastGeneration = 0;
  bool _hasDead = false;
};

}  // namespace engine
