#pragma once

#include <concepts>
#include <cstdint>
#include <glm/vec4.hpp>
#include <string>

#include "engine/core/Callback.h"
#include "engine/core/Math.h"
#include "engine/core/Task.h"
#include "engine/tween/Curve.h"

namespace engine {

/// What a tween does when it starts another loop.
enum class LoopType : std::uint8_t {
  Restart,
  Yoyo,
  /// Goes on from where the last loop ended. A sequence restarts instead.
  Incremental,
};

/// A number, a vector or a colour, as tweens hold it. One number stands for that number on every axis.
struct TweenValue {
  TweenValue(float number = 0.f) : parts(number) {}
  TweenValue(Vec2 vector) : parts(vector.x, vector.y, 0.f, 0.f) {}
  TweenValue(float x, float y) : parts(x, y, 0.f, 0.f) {}
  TweenValue(Color color) : parts(color.r, color.g, color.b, color.a) {}
  explicit TweenValue(glm::vec4 all) : parts(all) {}

  template <class T>
  T As() const {
    if constexpr (std::same_as<T, Vec2>)
      return {parts.x, parts.y};
    else if constexpr (std::same_as<T, Color>)
      return {parts.x, parts.y, parts.z, parts.w};
    else
      return parts.x;
  }

  glm::vec4 parts;
};

/// Authored as a number, `[x, y]` or a colour.
template <>
struct Codec<TweenValue> {
  static void Read(TweenValue& value, const Json& json, Reader& reader);
};

/// A handle to a running change of one value, made by the functions in Tweens.h.
///
/// Copy it, keep it or drop it: the tween runs on regardless. Once the tween is gone (killed, completed, or its
/// target destroyed) the handle is false and every call on it does nothing. A tween starts at the next update,
/// so it can be configured after it is made, and reads its start value when it first runs.
class Tween {
 public:
  static constexpr int Forever = -1;

  /// Takes an `Ease` or a `Curve`. The default is OutQuad, and Linear for sequences and punches.
  Tween SetEase(Curve ease) const;
  /// The delay passes once, before the first loop.
  Tween SetDelay(float seconds) const;
  Tween SetLoops(int count, LoopType type = LoopType::Restart) const;
  /// A name to recognise the tween by; it appears in error messages.
  Tween SetId(std::string id) const;
  /// Ends the tween silently when the object is destroyed, as the death of its target does.
  Tween SetLink(Ref<Object> object) const;
  /// Without auto-kill a completed tween stays, to be rewound or played again.
  Tween SetAutoKill(bool autoKill) const;
  /// Ignores the time scale. Inside a sequence the outermost one decides.
  Tween Unscaled(bool unscaled = true) const;
  /// The end value is an offset from the start value.
  Tween Relative(bool relative = true) const;
  /// The duration is a speed, in units a second.
  Tween SpeedBased() const;
  /// Runs from the given end value to the present value instead, and jumps to that start at once.
  Tween From() const;
  /// Runs from this value instead of the present one, and jumps to it at once.
  Tween From(TweenValue start) const;

  /// Each of these replaces the callback set before.
  Tween OnStart(Callback<> callback) const;
  Tween OnUpdate(Callback<> callback) const;
  Tween OnComplete(Callback<> callback) const;
  /// Runs when the tween is killed, which also follows a normal completion.
  Tween OnKill(Callback<> callback) const;

  /// Stops the tween where it is or, with `complete`, after `Complete()`.
  void Kill(bool complete = false) const;
  /// Jumps to the end and runs the completion actions, but not the callbacks placed in a sequence.
  /// An endless tween has no end and is left alone.
  void Complete() const;
  void Pause() const;
  void Play() const;
  void PlayForward() const;
  /// Runs back to the start and pauses there.
  void PlayBackwards() const;
  /// Restores the start value and pauses.
  void Rewind() const;
  /// Rewinds and plays, delay included.
  void Restart() const;
  /// Jumps to a time counted from the end of the delay, skipping the callbacks placed in a sequence.
  void Goto(float seconds) const;

  bool IsActive() const;
  bool IsPlaying() const;
  /// True only for a tween that outlives its completion: one without auto-kill, or one inside a sequence.
  bool IsComplete() const;
  /// The length of one loop.
  float Duration() const;
  /// The length of all loops, without the delay; infinite for an endless tween.
  float FullDuration() const;
  std::string Id() const;

  /// Ends with true when the tween completes, and with false when it is killed first or is already gone.
  Task<bool> Finished() const;
  Task<bool> operator co_await() const { return Finished(); }

  explicit operator bool() const { return IsActive(); }
  bool operator==(const Tween&) const = default;

 private:
  friend class TweenPool;

  std::uint32_t _slot = 0;
  std::uint32_t _generation = 0;
};

/// A tween that plays other tweens, sequences and callbacks on one timeline; made by `Tweens::Sequence()`.
///
/// It takes over the tweens that it is given, so configure them first. Dead handles are ignored, and an endless
/// tween plays once. An ease warps the whole timeline. The methods of `Tween` return a plain `Tween`, so they go
/// last in a chain.
class Sequence : public Tween {
 public:
  Sequence() = default;
  explicit Sequence(Tween sequence) : Tween(sequence) {}

  /// Adds at the end.
  Sequence Append(Tween tween) const;
  Sequence AppendCallback(Callback<> callback) const;
  Sequence AppendInterval(float seconds) const;

  /// Adds at the start of what was last appended.
  Sequence Join(Tween tween) const;
  Sequence JoinCallback(Callback<> callback) const;

  Sequence Insert(float time, Tween tween) const;
  Sequence InsertCallback(float time, Callback<> callback) const;
};

}  // namespace engine
