/*
 * Turns pointer heights in pixels into the height of a transform. While a finger holds on, each
 * move writes the position at once; the release leaves a speed, which the frame update then spends
 * on inertia, bounce and the return to a bound. A goal height goes before that speed, and a new
 * grab drops it. The concrete scrollers supply the transform, the bounds and the input.
 */
#include "metagame/world_map/MapScrolling.h"

#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "metagame/camera/CameraService.h"

namespace metagame {

REGISTER_TYPE(WorldMapDragHandler, TouchCameraScroll);

namespace {

constexpr float RestingSpeed = 0.01f;
constexpr float FallbackFrameSeconds = 0.016f;
/// The rate a second at which a glide to a height closes in, and how near it has to come.
constexpr float ApproachRate = 8.f;
constexpr float ArrivalDistance = 0.01f;

void SetY(Transform& transform, float y) { transform.SetPosition({transform.Position().x, y}); }

}  // namespace

void VerticalScroller::Grab(float pointerY) {
  _isDragging = true;
  _lastPointerY = pointerY;
  _velocity = 0.f;
  _goal.reset();
}

// With an orthographic size of 10 on a screen 1000 pixels high, 50 pixels up make 2 * 10 * 50 /
// 1000 = 1 unit, and the transform goes down by it.
void VerticalScroller::Follow(float pointerY) {
  Transform* scrolled = Scrolled();
  const Camera* camera = Camera::Main();
  if (!scrolled || !camera) return;

  const float y = scrolled->Position().y;
  const float pixels = pointerY - std::exchange(_lastPointerY, pointerY);
  float distance = 2.f * camera->OrthographicSize() * pixels / Screen::Height();
  // Within the bounds the divisor is 1. A step that would end 1 unit outside is halved, and one
  // that would end 3 outside is quartered.
  distance /= std::abs(Overshoot(y - distance)) + 1.f;
  SetY(*scrolled, y - distance);
  _velocity = -distance / (Time::Delta() > 0.f ? Time::Delta() : FallbackFrameSeconds);
}

void VerticalScroller::LetGo() {
  _isDragging = false;
  _velocity = std::clamp(_velocity, -maxInertiaSpeed, maxInertiaSpeed);
}

void VerticalScroller::GlideTo(float y) {
  _goal = y;
  _velocity = 0.f;
}

void VerticalScroller::OnUpdate() {
  Transform* scrolled = Scrolled();
  if (!scrolled || _isDragging) return;

  float y = scrolled->Position().y;
  if (_goal) {
    const bool arrives = std::abs(*_goal - y) < ArrivalDistance;
    // The share covered depends on the time passed, not on the number of frames. The arrival sets
    // the exact goal and clears it, as the curve alone would only come ever nearer.
    y = arrives ? *std::exchange(_goal, std::nullopt) : Lerp(y, *_goal, 1.f - std::exp(-ApproachRate * Time::Delta()));
  } else {
    if (std::abs(_velocity) > RestingSpeed) y = Glide(y);
    // Tested anew, not as an else, so that a glide which has just run out settles in the same
    // frame.
    if (std::abs(_velocity) <= RestingSpeed) y = Settle(y);
  }
  if (y != scrolled->Position().y) SetY(*scrolled, y);
}

float VerticalScroller::Overshoot(float y) const {
  if (y > UpperBound()) return y - UpperBound();
  return std::min(y - LowerBound(), 0.f);
}

float VerticalScroller::Glide(float y) {
  const float target = y + _velocity * Time::Delta();
  _velocity *= scrollDamping;
  // With damping 0.95 and elasticity 0.1, a speed of 20 that stays outside shrinks to 1.9, 0.18,
  // 0.017 and then below RestingSpeed, its sign turning each time.
  if (Overshoot(target) != 0.f) _velocity *= -elasticity;
  return target;
}

// One step of a critically damped spring.
float VerticalScroller::Settle(float y) {
  const float overshoot = Overshoot(y);
  if (overshoot == 0.f) return y;

  const float frequency = 2.f / std::max(elasticity, 0.0001f);
  const float decay = std::exp(-frequency * Time::Delta());
  const float pull = (_velocity + frequency * overshoot) * Time::Delta();
  _velocity = (_velocity - frequency * pull) * decay;
  return y - overshoot + (overshoot + pull) * decay;
}

Transform* WorldMapDragHandler::Scrolled() {
  if (!cameraTransform && Camera::Main()) cameraTransform = &Camera::Main()->GetTransform();
  return cameraTransform;
}

float WorldMapDragHandler::UpperBound() const { return _cameraService->UpperBound(); }

float WorldMapDragHandler::LowerBound() const { return _cameraService->LowerBound(); }

void WorldMapDragHandler::Reveal(const Transform& item) {
  // std::clamp needs its upper limit not to be below its lower one; if the bounds cross, the lower
  // one wins.
  GlideTo(std::clamp(item.Position().y, LowerBound(), std::max(UpperBound(), LowerBound())));
}

void TouchCameraScroll::OnUpdate() {
  if (Input::Touches().size() == 1) {
    const Touch& touch = Input::Touches().front();
    if (touch.phase == TouchPhase::Began) Grab(touch.position.y);
    if (touch.phase == TouchPhase::Moved) Follow(touch.position.y);
    if (touch.phase == TouchPhase::Ended || touch.phase == TouchPhase::Canceled) LetGo();
  }
  VerticalScroller::OnUpdate();
}

}  // namespace metagame
