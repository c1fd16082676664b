#pragma once

#include "sdk/Prelude.h"

namespace engine {
class Animator;
}  // namespace engine

// Small stateless helpers that the SDK and the game share.
namespace sdk {

// Waiting

/// Done at once for 0 or less.
Task<> SecondsScaled(float seconds);
Task<> SecondsUnscaled(float seconds);

/// Waits until the animator has played that state to its end or left it; logs an error after `timeout` seconds.
Task<> WaitForStateFinishedAsync(Ref<Animator> animator, std::string stateName, float timeout);

// Placing

void Flip(Transform& transform);
void SetPosX(Transform& transform, float x);
void SetPosY(Transform& transform, float y);
void SetLocalPosX(Transform& transform, float x);
void SetLocalPosY(Transform& transform, float y);
void MovePosX(Transform& transform, float x);
void SnapToGrid(Transform& transform);

enum class BoundsAnchor { Center, Left, Right, Bottom, Feet = Bottom, Top, BottomLeft, BottomRight, TopLeft, TopRight };

Vec2 PositionAt(const Rect& bounds, BoundsAnchor anchor);

/// -1 to 1 spans the box on each axis.
Vec2 PositionRelative(const Rect& bounds, Vec2 anchor);

/// Where the ray from the rectangle's centre through a point leaves the rectangle.
Vec2 IntersectionWithRayFromCenter(const Rect& rect, Vec2 pointOnRay);

// Numbers

inline float NegateIf(float x, bool predicate) { return predicate ? -x : x; }
inline bool IsInRangeExclusive(float x, float min, float max) { return min < x && x < max; }
inline bool InRange(int x, int inclusiveMin, int inclusiveMax) { return inclusiveMin <= x && x <= inclusiveMax; }
inline int Scale(int x, float factor) { return RoundToInt(static_cast<float>(x) * factor); }

/// The part of `addition` that keeps the value within 0..1. Adding 0 changes nothing, even outside that range.
float Calculate01ClampedAdditionAmount(float value, float addition);

/// The same within two bounds in either order. A value outside them is moved to the nearer one.
float CalculateClampedAdditionAmount(float value, float addition, Vec2 minMaxValues);

/// These add that part, and give it.
float AddTo01ClampedValue(float& baseValue, float addition);
float AddToClampedValue(float& baseValue, float addition, Vec2 minMaxValues);

// Chance

bool GetBoolByChance(float chance);
float RandomMinMax(Vec2 minMax);
Vec2 RotateWithRandomAngle(Vec2 direction, Vec2 minMaxDegrees);

/// Each axis is drawn by itself, so the point lies in the square round the circle.
Vec2 RandomPointInCircle(Vec2 origin, float radius);

// Texts

/// What comes before the first, or after the last separator, trimmed; the whole text when there is none.
std::string ClampFromLeftUntil(std::string_view value, std::string_view separator);
std::string ClampFromRightUntil(std::string_view value, std::string_view separator);

/// The earliest date for an empty text, and with a warning for a damaged one.
DateTime FromRoundTripString(std::string_view text);

}  // namespace sdk
