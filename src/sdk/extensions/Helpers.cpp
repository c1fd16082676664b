/*
 * Builds waits, one-axis moves, box geometry, clamped sums, random draws and text cuts on the
 * engine's basic calls. The clamped sums form a chain: the Calculate functions work out how much
 * of an addition fits, and the Add functions apply that to the caller's variable and return it.
 * Waiting for an animator state spans frames, so it looks at the animator afresh in each one.
 */
#include "sdk/extensions/Helpers.h"

#include "engine/animation/Animator.h"
#include "sdk/logger/Logger.h"

namespace sdk {
namespace {

// For a text of blanks alone the first search finds nothing and the whole text is cut. The last
// search then gives npos, and npos + 1 wraps to 0, so the result is empty.
std::string Trimmed(std::string_view text) {
  constexpr std::string_view Blanks = " \t\r\n";
  text.remove_prefix(std::min(text.find_first_not_of(Blanks), text.size()));
  return std::string(text.substr(0, text.find_last_not_of(Blanks) + 1));
}

}  // namespace

Task<> SecondsScaled(float seconds) { return seconds > 0.f ? Tasks::Delay(seconds) : Task<>(); }

Task<> SecondsUnscaled(float seconds) {
  // Whole milliseconds only: 0.0125 s waits 12 ms, and anything under 1 ms is done at once.
  const int milliseconds = TruncateToInt(seconds * 1000.f);
  return milliseconds > 0 ? Tasks::DelayUnscaled(static_cast<float>(milliseconds) / 1000.f) : Task<>();
}

// The name is taken by value because the coroutine outlives the call's arguments. A timeout of 0
// or less logs the error without looking at the animator.
Task<> WaitForStateFinishedAsync(Ref<Animator> animator, std::string stateName, float timeout) {
  bool wasEntered = false;
  float waited = 0.f;
  while (waited < timeout) {
    // The animator may be destroyed between two frames.
    if (!animator) co_return;
    const bool isInState = animator->StateName() == stateName;
    // Not being in the state ends the wait only once it was entered, so a state that starts some
    // frames later is still waited for.
    if (isInState ? animator->NormalizedTime() >= 1.f : wasEntered) co_return;
    wasEntered |= isInState;
    co_await Tasks::NextFrame();
    waited += Time::Delta();
  }
  Log::Error("WaitForStateFinishedAsync({}, {}) timed out!", stateName, timeout);
}

// Negates the horizontal scale, so a second call undoes the first.
void Flip(Transform& transform) { transform.SetLocalScale(transform.LocalScale() * Vec2(-1.f, 1.f)); }
void SetPosX(Transform& transform, float x) { transform.SetPosition({x, transform.Position().y}); }
void SetPosY(Transform& transform, float y) { transform.SetPosition({transform.Position().x, y}); }
void SetLocalPosX(Transform& transform, float x) { transform.SetLocalPosition({x, transform.LocalPosition().y}); }
void SetLocalPosY(Transform& transform, float y) { transform.SetLocalPosition({transform.LocalPosition().x, y}); }
void MovePosX(Transform& transform, float x) { SetPosX(transform, transform.Position().x + x); }

void SnapToGrid(Transform& transform) {
  // In the default rounding mode halves go to the even number: 2.5 becomes 2 and 3.5 becomes 4.
  transform.SetPosition({std::nearbyint(transform.Position().x), std::nearbyint(transform.Position().y)});
  transform.SetDepth(0.f);
}

Vec2 PositionAt(const Rect& bounds, BoundsAnchor anchor) {
  const Vec2 center = bounds.Center();
  switch (anchor) {
    case BoundsAnchor::Center: return center;
    case BoundsAnchor::Left: return {bounds.min.x, center.y};
    case BoundsAnchor::Right: return {bounds.max.x, center.y};
    case BoundsAnchor::Bottom: return {center.x, bounds.min.y};
    case BoundsAnchor::Top: return {center.x, bounds.max.y};
    case BoundsAnchor::BottomLeft: return bounds.min;
    case BoundsAnchor::BottomRight: return {bounds.max.x, bounds.min.y};
    case BoundsAnchor::TopLeft: return {bounds.min.x, bounds.max.y};
    case BoundsAnchor::TopRight: return bounds.max;
  }
  // Reached only by a number cast to the enum that names none of its values.
  throw std::invalid_argument(fmt::format("unknown anchor value: {}", static_cast<int>(anchor)));
}

// On an axis from 0 to 10 an anchor of 0.5 gives 7.5; beyond -1 or 1 the point lies outside the
// box.
Vec2 PositionRelative(const Rect& bounds, Vec2 anchor) { return bounds.Center() + bounds.Size() * 0.5f * anchor; }

Vec2 IntersectionWithRayFromCenter(const Rect& rect, Vec2 pointOnRay) {
  const Vec2 center = rect.Center();
  const Vec2 ray = pointOnRay - center;
  // A point on the centre gives no direction, and both divisions below would be by zero.
  if (ray == Vec2(0.f)) return center;
  // The share of the ray at which it meets a side, for each axis; the smaller is met first. For a
  // box from (0, 0) to (4, 2) and the point (6, 2) the ray is (4, 1) and the reach (0.5, 1), so it
  // leaves at (4, 1.5).
  const Vec2 reach = rect.Size() * 0.5f / glm::abs(ray);
  if (reach.x < reach.y) return {ray.x > 0.f ? rect.max.x : rect.min.x, center.y + ray.y * reach.x};
  return {center.x + ray.x * reach.y, ray.y > 0.f ? rect.max.y : rect.min.y};
}

float Calculate01ClampedAdditionAmount(float value, float addition) {
  // Without the test for 0, a value of 1.2 would be pulled back by 0.2.
  return addition == 0.f ? 0.f : CalculateClampedAdditionAmount(value, addition, {0.f, 1.f});
}

float CalculateClampedAdditionAmount(float value, float addition, Vec2 minMaxValues) {
  // The bounds are sorted first because std::clamp needs the lower one first. In 0..1, adding 0.3
  // to 0.9 gives 0.1, and adding it to 1.5 gives -0.5.
  const auto [min, max] = std::minmax(minMaxValues.x, minMaxValues.y);
  return std::clamp(addition, min - value, max - value);
}

float AddTo01ClampedValue(float& baseValue, float addition) {
  const float added = Calculate01ClampedAdditionAmount(baseValue, addition);
  baseValue += added;
  return added;
}

float AddToClampedValue(float& baseValue, float addition, Vec2 minMaxValues) {
  const float added = CalculateClampedAdditionAmount(baseValue, addition, minMaxValues);
  baseValue += added;
  return added;
}

// The comparison is strict, so a chance of 0 fails even on a draw of exactly 0.
bool GetBoolByChance(float chance) { return Random::Value() < Clamp01(chance); }

float RandomMinMax(Vec2 minMax) { return Random::Range(minMax.x, minMax.y); }

Vec2 RotateWithRandomAngle(Vec2 direction, Vec2 minMaxDegrees) {
  return Rotated(direction, RandomMinMax(minMaxDegrees));
}

Vec2 RandomPointInCircle(Vec2 origin, float radius) {
  return origin + Vec2{Random::Range(-radius, radius), Random::Range(-radius, radius)};
}

std::string ClampFromLeftUntil(std::string_view value, std::string_view separator) {
  const std::size_t at = value.find(separator);
  return at == std::string_view::npos ? std::string(value) : Trimmed(value.substr(0, at));
}

std::string ClampFromRightUntil(std::string_view value, std::string_view separator) {
  const std::size_t at = value.rfind(separator);
  // An empty separator is found at the very end, where at + 1 would pass the size and make substr
  // throw.
  return at == std::string_view::npos ? std::string(value) : Trimmed(value.substr(std::min(at + 1, value.size())));
}

DateTime FromRoundTripString(std::string_view text) {
  const std::optional<DateTime> parsed = DateTime::Parse(text);
  if (!parsed && !text.empty()) Logger::LogWarning("DateTime", fmt::format("\"{}\" is not a date", text));
  // Only the log tells a damaged text from an empty one, as both give the default date.
  return parsed.value_or(DateTime());
}

}  // namespace sdk
