#pragma once

#include "engine/core/Callback.h"
#include "engine/ui/Pointer.h"
#include "engine/ui/Widget.h"

namespace engine {

class Image;
class Sprite;

/// Something to press. It catches the pointer in its rectangle, grown to the size of a fingertip, even while locked.
class Control : public Widget, public PointerHandler {
 public:
  /// Its own flag; a CanvasGroup above it may lock it too.
  bool IsInteractable() const { return interactable; }
  virtual void SetInteractable(bool value) { interactable = value; }

  /// Whether a press would do anything now.
  bool AcceptsInput() const;

  std::optional<Rect> HitRect() const override;

 private:
  void OnAssembled() override { RequireRect(*this); }

  bool interactable = true;
  float minTouchSize = 120.f;

  FIELDS(interactable, Within(minTouchSize, 0, 1000))
};

/// Reports clicks. While it is held, its face and all on it drop; only the drawing moves, so tweens are not disturbed.
class Button : public Control {
 public:
  /// Each click does what each listener asks: two fields of one object that name one button would run both at once.
  using OneRoleEach = void;

  Signal<>& OnClick() { return _onClick; }
  void SetInteractable(bool value) override;
  bool IsPressed() const { return _isPressed; }

  void Affect(CanvasState& state) const override;
  void OnPointerDown(const PointerEvent&) override { _isPressed = AcceptsInput(); }
  void OnPointerUp(const PointerEvent&) override { _isPressed = false; }
  void OnPointerClick(const PointerEvent&) override;

 protected:
  void OnEnable() override { ShowInteractable(); }
  void OnDisable() override { _isPressed = false; }
  virtual void Click() { _onClick(); }

 private:
  void ShowInteractable();

  /// The image that shows `disabledSprite` while the button is locked; by default the one on its own object.
  Ref<Image> face;
  const Sprite* disabledSprite = nullptr;
  float pressDrop = 8.f;

  Signal<> _onClick;
  bool _isPressed = false;

  FIELDS_WITH(Control, face, disabledSprite, Within(pressDrop, 0, 100))
};

/// A button that flips between on and off, and shows one object for each.
class Toggle final : public Button {
 public:
  bool IsOn() const { return isOn; }

  /// Does not raise OnValueChanged, which is for the player's changes.
  void SetOn(bool value);
  Signal<bool>& OnValueChanged() { return _onValueChanged; }

 private:
  void OnEnable() override;
  void Click() override;

  bool isOn = false;
  Ref<GameObject> onObject;
  Ref<GameObject> offObject;

  Signal<bool> _onValueChanged;

  FIELDS_WITH(Button, isOn, Apart(onObject, offObject), offObject)
};

/// Picks a value from 0 at its left edge to 1 at its right.
class Slider final : public Control, public DragHandler {
 public:
  float Value() const { return value; }

  /// Does not raise OnValueChanged, which is for the player's changes.
  void SetValue(float newValue);
  Signal<float>& OnValueChanged() { return _onValueChanged; }

  /// The finger has lifted: the moment to save.
  Signal<>& OnReleased() { return _onReleased; }

  bool DragsAlong(Axis axis) const override { return axis == Axis::Horizontal; }
  void OnPointerDown(const PointerEvent& event) override { OnPointerMove(event); }
  void OnPointerMove(const PointerEvent& event) override;
  void OnPointerUp(const PointerEvent&) override;

 private:
  void OnEnable() override { SetValue(value); }

  float value = 0.f;
  Ref<Image> fill;
  Ref<RectTransform> knob;

  Signal<float> _onValueChanged;
  Signal<> _onReleased;

  FIELDS_WITH(Control, value, fill, knob)
};

}  // namespace engine
