#pragma once

#include "app/services/ServiceField.h"
#include "engine/ui/ScrollView.h"

namespace metagame {

class CameraService;

/// Moves a transform up and down under a finger: it follows one to one, resists beyond its bounds, glides on after the
/// release, bounces, and settles inside them.
class VerticalScroller : public Component {
 protected:
  VerticalScroller(float damping, float springiness) : scrollDamping(damping), elasticity(springiness) {}

  /// Null while there is nothing to move.
  virtual Transform* Scrolled() = 0;
  virtual float UpperBound() const = 0;
  virtual float LowerBound() const = 0;

  /// Heights are screen pixels.
  void Grab(float pointerY);
  void Follow(float pointerY);
  void LetGo();
  /// Eases to a height, until a finger takes hold again.
  void GlideTo(float y);

  void OnUpdate() override;

 private:
  /// How far a height lies above the upper bound or, negative, below the lower one.
  float Overshoot(float y) const;
  float Glide(float y);
  float Settle(float y);

  /// The share of the speed that is left after each frame.
  float scrollDamping;

  /// The share of the speed that a bounce keeps, and the seconds in which it returns to a bound.
  float elasticity;
  float maxInertiaSpeed = 20.f;

  bool _isDragging = false;
  float _lastPointerY = 0.f;
  float _velocity = 0.f;
  std::optional<float> _goal;

  FIELDS(scrollDamping, elasticity, maxInertiaSpeed)
};

/// Scrolls the camera over the world map. It lies above the dots in the tree, so it also gets a drag begun on one.
class WorldMapDragHandler final : public VerticalScroller, public PointerHandler, public DragHandler, public Scroller {
 public:
  WorldMapDragHandler() : VerticalScroller(0.95f, 0.1f) {}

  void OnPointerDown(const PointerEvent& event) override { Grab(event.position.y); }
  void OnPointerUp(const PointerEvent&) override { LetGo(); }
  void OnBeginDrag(const PointerEvent& event) override { Grab(event.pressPosition.y); }
  void OnDrag(const PointerEvent& event) override { Follow(event.position.y); }
  void OnEndDrag(const PointerEvent&) override { LetGo(); }
  /// Brings the camera level with something on the map, within its bounds.
  void Reveal(const Transform& item) override;

 private:
  Transform* Scrolled() override;
  float UpperBound() const override;
  float LowerBound() const override;

  /// By default the main camera's.
  Ref<Transform> cameraTransform;
  MetaGameServiceField<CameraService> _cameraService;

  FIELDS_WITH(VerticalScroller, cameraTransform)
};

/// Scrolls its own object between bounds of its own, while exactly one finger touches the screen anywhere.
class TouchCameraScroll final : public VerticalScroller {
 public:
  TouchCameraScroll() : VerticalScroller(0.9f, 0.2f) {}

 private:
  Transform* Scrolled() override { return &GetTransform(); }
  float UpperBound() const override { return upperBound; }
  float LowerBound() const override { return lowerBound; }
  void OnUpdate() override;

  float upperBound = 10.f;
  float lowerBound = -10.f;

  FIELDS_WITH(VerticalScroller, upperBound, lowerBound)
};

}  // namespace metagame
