#pragma once

#include <cstdint>

namespace engine {

/// How a motion spends its time: In starts slowly, Out ends slowly, InOut does both.
enum class Ease : std::uint8_t {
  Linear,
  InSine,
  OutSine,
  InOutSine,
  InQuad,
  OutQuad,
  InOutQuad,
  InCubic,
  OutCubic,
  InOutCubic,
  InQuart,
  OutQuart,
  InOutQuart,
  InQuint,
  OutQuint,
  InOutQuint,
  InExpo,
  OutExpo,
  InOutExpo,
  InCirc,
  OutCirc,
  InOutCirc,
  InBack,
  OutBack,
  InOutBack,
  InElastic,
  OutElastic,
  InOutElastic,
  InBounce,
  OutBounce,
  InOutBounce,
};

/// The progress at time `t`: exactly 0 up to 0 and exactly 1 from 1 on. Back and Elastic overshoot in between.
float Evaluate(Ease ease, float t);

/// What `Evaluate` does between 0 and 1, for whoever evaluates one ease often enough to keep it at hand.
using EaseShape = float (*)(float t);
EaseShape ShapeOf(Ease ease);

/// `Evaluate` for a shape at hand.
inline float Evaluate(EaseShape shape, float t) { return t <= 0.f ? 0.f : t >= 1.f ? 1.f : shape(t); }

}  // namespace engine
