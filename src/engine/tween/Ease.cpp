#include "engine/tween/Ease.h"

#include <cmath>
#include <iterator>

#include "engine/core/Math.h"

namespace engine {
namespace {

using Shape = EaseShape;

// Each family is written in its In form; Out and InOut mirror that.
float Linear(float t) { return t; }
float Sine(float t) { return 1.f - std::cos(t * Pi / 2.f); }
float Quad(float t) { return t * t; }
float Cubic(float t) { return t * t * t; }
float Quart(float t) { return Quad(t) * Quad(t); }
float Quint(float t) { return Quad(t) * Cubic(t); }
float Expo(float t) { return std::exp2(10.f * t - 10.f); }
float Circ(float t) { return 1.f - std::sqrt(1.f - t * t); }
float Elastic(float t) { return Expo(t) * std::cos((1.f - t) * 2.f * Pi / 0.3f); }

float Back(float t) {
  constexpr float Overshoot = 1.70158f;
  return t * t * ((Overshoot + 1.f) * t - Overshoot);
}

/// Four parabolic hops, each twice as long and four times as high as the one before.
float Bounce(float t) {
  const float x = (1.f - t) * 2.75f;
  if (x < 1.f) return 1.f - Quad(x);
  if (x < 2.f) return Quad(0.5f) - Quad(x - 1.5f);
  if (x < 2.5f) return Quad(0.25f) - Quad(x - 2.25f);
  return Quad(0.125f) - Quad(x - 2.625f);
}

template <Shape In>
float Out(float t) {
  return 1.f - In(1.f - t);
}
template <Shape In>
float InOut(float t) {
  return t < 0.5f ? In(2.f * t) / 2.f : 1.f - In(2.f - 2.f * t) / 2.f;
}

// clang-format off
constexpr Shape Shapes[] = {
    Linear,
    Sine, Out<Sine>, InOut<Sine>,
    Quad, Out<Quad>, InOut<Quad>,
    Cubic, Out<Cubic>, InOut<Cubic>,
    Quart, Out<Quart>, InOut<Quart>,
    Quint, Out<Quint>, InOut<Quint>,
    Expo, Out<Expo>, InOut<Expo>,
    Circ, Out<Circ>, InOut<Circ>,
    Back, Out<Back>, InOut<Back>,
    Elastic, Out<Elastic>, InOut<Elastic>,
    Bounce, Out<Bounce>, InOut<Bounce>,
};
// clang-format on
static_assert(std::size(Shapes) == static_cast<std::size_t>(Ease::InOutBounce) + 1);

}  // namespace

// Aligned, so that a tight loop over it costs the same wherever the linker happens to put it.
[[gnu::aligned(64)]] float Evaluate(Ease ease, float t) {
  if (t <= 0.f) return 0.f;
  if (t >= 1.f) return 1.f;
  return ShapeOf(ease)(t);
}

EaseShape ShapeOf(Ease ease) { return Shapes[static_cast<std::size_t>(ease)]; }

}  // namespace engine
