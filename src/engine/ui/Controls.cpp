/*
 * Turns pointer events into clicks, flips and slider values, and shows the result through the
 * images and objects the controls refer to. Input handlers ask AcceptsInput first, while setters
 * called from code work on a locked control too.
 */
#include "engine/ui/Controls.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"

namespace engine {
namespace {

/// A button taller than this is a backdrop, which must not move.
constexpr float TallestPressedFace = 900.f;

}  // namespace

REGISTER_TYPE(Button, Toggle, Slider);
// A toggle or a slider changes nothing but its looks unless what names it follows it.
DRIVEN_THROUGH_A_FIELD(Toggle);
DRIVEN_THROUGH_A_FIELD(Slider);

bool Control::AcceptsInput() const { return interactable && IsLive() && CanvasGroup::AllowInteraction(GetTransform()); }

std::optional<Rect> Control::HitRect() const {
  const Rect rect = GetRect().LocalRect();
  // Each axis grows on its own: with a minimum of 120, a 200 x 60 rectangle catches 200 x 120.
  return Rect::Around(rect.Center(), glm::max(rect.Size(), minTouchSize));
}

void Button::SetInteractable(bool value) {
  Control::SetInteractable(value);
  ShowInteractable();
}

void Button::Affect(CanvasState& state) const {
  const Rect rect = GetRect().LocalRect();
  if (!_isPressed || rect.Height() <= pressDrop || rect.Height() > TallestPressedFace) return;

  // Squashed towards its lower edge, which stays where it is.
  const float squash = 1.f - pressDrop / rect.Height();
  // With a height of 100, a drop of 8 and a lower edge at -50, squash is 0.92 and the origin -4:
  // the lower edge stays at -50 and the upper goes from 50 to 42.
  const Affine pressed{.y = {0.f, squash}, .origin = {0.f, rect.min.y * (1.f - squash)}};
  const Affine& localToWorld = GetTransform().LocalToWorld();
  state.drawView = state.drawView * localToWorld * pressed * localToWorld.Inverse();
}

void Button::OnPointerClick(const PointerEvent&) {
  if (AcceptsInput()) Click();
}

void Button::ShowInteractable() {
  Image* image = face ? face.Get() : GetComponent<Image>();
  // Only the button's own flag counts here; a lock by a CanvasGroup does not change the sprite.
  if (image) image->SetOverrideSprite(IsInteractable() ? nullptr : disabledSprite);
}

void Toggle::SetOn(bool value) {
  isOn = value;
  if (onObject) onObject->SetActive(isOn);
  if (offObject) offObject->SetActive(!isOn);
}

void Toggle::OnEnable() {
  Button::OnEnable();
  SetOn(isOn);
}

void Toggle::Click() {
  SetOn(!isOn);
  // The state has already flipped, so listeners to either signal read the new value.
  _onValueChanged(isOn);
  Button::Click();
}

void Slider::SetValue(float newValue) {
  value = Clamp01(newValue);
  if (fill) fill->SetFillAmount(value);
  if (knob) knob->SetAnchors({value, knob->AnchorMin().y}, {value, knob->AnchorMax().y});
}

void Slider::OnPointerMove(const PointerEvent& event) {
  if (!AcceptsInput()) return;
  const Rect track = GetRect().LocalRect();
  const float before = value;
  SetValue(InverseLerp(track.min.x, track.max.x, ScreenToLocalPoint(GetTransform(), event.position).x));
  // Dragging on past an end leaves the clamped value as it was and reports nothing.
  if (value != before) _onValueChanged(value);
}

void Slider::OnPointerUp(const PointerEvent&) {
  if (AcceptsInput()) _onReleased();
}

}  // namespace engine
