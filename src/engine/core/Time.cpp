/*
 * Keeps the game's clocks in file-level variables that the queries merely read. BeginFrame moves
 * both clocks on and adds the scaled frame to `unstepped`, which NextFixedStep then spends one
 * step at a time. The loop has to call NextFixedStep until it gives false, since that last call
 * also turns Delta() back to the frame's length.
 */
#include "engine/core/Time.h"

#include <algorithm>

namespace engine {
namespace {

/// A frame that took longer counts as this long, so that a stall does not fast-forward the game.
constexpr float LongestFrame = 1.f / 3.f;
constexpr float ShortestFixedStep = 0.0001f;

float scale = 1.f;
float fixedDelta = 0.02f;
float delta = 0.f;
float unscaledDelta = 0.f;
double now = 0.0;
double unscaledNow = 0.0;
double unstepped = 0.0;
std::uint64_t frameCount = 0;
bool isInFixedStep = false;

}  // namespace

float Time::Delta() { return isInFixedStep ? fixedDelta : delta; }
float Time::UnscaledDelta() { return unscaledDelta; }
double Time::Now() { return now; }
double Time::UnscaledNow() { return unscaledNow; }
std::uint64_t Time::FrameCount() { return frameCount; }
float Time::Scale() { return scale; }
void Time::SetScale(float value) { scale = std::max(value, 0.f); }
float Time::FixedDelta() { return fixedDelta; }
void Time::SetFixedDelta(float seconds) { fixedDelta = std::max(seconds, ShortestFixedStep); }
float Time::FixedFraction() { return std::min(static_cast<float>(unstepped) / fixedDelta, 1.f); }

void Time::BeginFrame(float realSeconds) {
  ++frameCount;
  unscaledDelta = std::clamp(realSeconds, 0.f, LongestFrame);
  delta = unscaledDelta * scale;
  unscaledNow += unscaledDelta;
  now += delta;
  unstepped += delta;
}

// With a step of 0.02 and 0.05 unstepped, two calls give true and the third false, which carries
// 0.01 over.
bool Time::NextFixedStep() {
  isInFixedStep = scale > 0.f && unstepped >= fixedDelta;
  if (isInFixedStep) unstepped -= fixedDelta;
  return isInFixedStep;
}

}  // namespace engine
