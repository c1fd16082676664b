#pragma once

#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "engine/assets/Fields.h"
#include "engine/tween/Ease.h"

namespace engine {

/// A value over time: one of the eases, or a smooth line through key frames that never overshoots them and
/// holds the first and last value outside them. It is immutable and cheap to copy.
///
/// Authored as an ease name (`"OutBack"`), a constant (`0.5`), values spread evenly over 0..1 (`[0, 1.2, 1]`)
/// or keys (`[[0, 0], [0.3, 1.2, "OutQuad"], [1, 1]]`).
class Curve {
 public:
  struct Key {
    float time = 0.f;
    float value = 0.f;
    /// How the value arrives here from the key before. Without one the line is smooth.
    std::optional<Ease> ease = {};
  };

  Curve(Ease ease = Ease::Linear) : _shape(ShapeOf(ease)), _ease(ease) {}

  /// Takes at least one key, in order of time. Two keys at one time make a jump.
  explicit Curve(std::span<const Key> keys);
  Curve(std::initializer_list<Key> keys) : Curve(std::span(keys.begin(), keys.size())) {}

  static Curve Constant(float value) { return {Key{0.f, value}}; }

  /// Swings out to 1, then to and fro ever less, and ends on 0. Elasticity is how far it swings back past 0.
  static Curve Punch(int swings, float elasticity);

  /// For an ease, the same as `engine::Evaluate`.
  float Evaluate(float time) const { return _knots ? EvaluateKeys(time) : engine::Evaluate(_shape, time); }

  /// The ease it is, unless it is a curve of keys.
  std::optional<Ease> AsEase() const { return _knots ? std::nullopt : std::optional(_ease); }

 private:
  struct Knot : Key {
    float slope = 0.f;
  };

  float EvaluateKeys(float time) const;

  std::shared_ptr<const std::vector<Knot>> _knots;
  EaseShape _shape;
  Ease _ease = Ease::Linear;
};

template <>
struct Codec<Curve> {
  static void Read(Curve& curve, const Json& json, Reader& reader);
};

}  // namespace engine
