/*
 * Turns a drag on the screen into a movement vector of length at most 1, which other code reads
 * through the static GetInput. A press moves the stick under the finger, moves update the knob and
 * the input, and a release puts the stick back at rest. The dot shows the same vector in the
 * world.
 */
#include "ingame/touch_stick/TouchStickController.h"

#include "engine/input/Input.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "ingame/dialogue/Events.h"

namespace ingame {
namespace {

constexpr float MinInputForDot = 0.1f;

}  // namespace

REGISTER_TYPE(TouchStickController, MovementDot);

Vec2 TouchStickController::GetInput() {
  if (_isGamePaused) return Vec2(0.f);
  // A deflected knob wins over the other input axes. Clamping keeps diagonals from being faster:
  // (1, 1) becomes about (0.71, 0.71).
  return ClampLength(SqrLength(_knobInput) > 0.f ? _knobInput : Input::Axes(), 1.f);
}

void TouchStickController::OnEnable() {
  EventBus<PauseStateChangedEvent>::Register({this, &TouchStickController::HandlePauseStateChanged});
  EventBus<DialogueStartedEvent>::Register({this, &TouchStickController::HandleDialogueStarted});
  EventBus<DialogueCompletedEvent>::Register({this, &TouchStickController::HandleDialogueCompleted});
}

void TouchStickController::OnStart() {
  _localRestPosition = baseImage->GetRect().AnchoredPosition();
  // The static input state outlives a single controller, so a new one must clear what the last
  // left behind.
  _isGamePaused = false;
  _knobInput = Vec2(0.f);
}

void TouchStickController::OnDisable() {
  EventBus<PauseStateChangedEvent>::Deregister({this, &TouchStickController::HandlePauseStateChanged});
  EventBus<DialogueStartedEvent>::Deregister({this, &TouchStickController::HandleDialogueStarted});
  EventBus<DialogueCompletedEvent>::Deregister({this, &TouchStickController::HandleDialogueCompleted});
  // The release may never arrive once disabled, so the press is forgotten here and later moves are
  // ignored.
  _screenDownPosition.reset();
  _knobInput = Vec2(0.f);
}

void TouchStickController::OnPointerDown(const PointerEvent& event) {
  _screenDownPosition = event.position;
  Center(ScreenToAnchoredPosition(event.position));
}

void TouchStickController::OnPointerMove(const PointerEvent& event) {
  if (!_screenDownPosition) return;

  // The stopper's distance from its parent's origin sets how far the knob can travel.
  const float radius = Length(knobStopper->LocalPosition());
  // Both points are converted, so the drag is in the same units as the radius. With radius 100, a
  // drag of 30 gives 0.3 and one of 150 gives 1.
  const Vec2 drag = ScreenToAnchoredPosition(event.position) - ScreenToAnchoredPosition(*_screenDownPosition);
  const Vec2 delta = ClampLength(drag, radius);
  const Vec2 input = radius > 0.f ? delta / radius : Vec2(0.f);

  // Stays set until the next Center. Small drags count for nothing at first, but once the zone has
  // been left the player can ease back to a low input.
  _hasLeftDeadZone = _hasLeftDeadZone || Length(input) >= deadZone;
  if (_hasLeftDeadZone) _knobInput = input;
  knobImage->GetRect().SetAnchoredPosition(baseImage->GetRect().AnchoredPosition() + delta);
}

void TouchStickController::OnPointerUp(const PointerEvent&) {
  _screenDownPosition.reset();
  Center(_localRestPosition);
}

float TouchStickController::RestTop() const {
  const RectTransform& base = baseImage->GetRect();
  const Rect drawn = ScreenRect(base);
  const float pixelsPerUnit = drawn.Height() / base.LocalRect().Height();
  // Gives the top edge as if the base were at rest, even during a drag. At 2 pixels per unit, a
  // base 30 units above rest with its top at 500 yields 440.
  return drawn.max.y + (_localRestPosition.y - base.AnchoredPosition().y) * pixelsPerUnit;
}

void TouchStickController::Center(Vec2 anchoredPosition) {
  baseImage->GetRect().SetAnchoredPosition(anchoredPosition);
  knobImage->GetRect().SetAnchoredPosition(anchoredPosition);
  _knobInput = Vec2(0.f);
  _hasLeftDeadZone = false;
}

Vec2 TouchStickController::ScreenToAnchoredPosition(Vec2 screenPosition) const {
  return ScreenToLocalPoint(canvas->GetTransform(), screenPosition);
}

void TouchStickController::HandlePauseStateChanged(const PauseStateChangedEvent& event) {
  _isGamePaused = event.IsPaused;
  EnableVisuals(!_isGamePaused);
}

void MovementDot::OnUpdate() {
  const Vec2 input = TouchStickController::GetInput();
  spriteRenderer->SetEnabled(Length(input) > MinInputForDot);
  // Input is at most 1 long, so the dot stays within one world unit of the centre.
  GetTransform().SetPosition(center->Position() + input);
}

}  // namespace ingame
