#pragma once

#include "engine/core/Object.h"
#include "engine/ui/Measurable.h"

namespace engine {

class GameObject;

/// What a finger or the mouse is doing. Positions are screen pixels from the lower left; ScreenToLocalPoint converts.
struct PointerEvent {
  int pointer = 0;
  Vec2 position{0.f};
  /// Since this pointer's last event.
  Vec2 delta{0.f};
  Vec2 pressPosition{0.f};
  /// Notches, positive up and right.
  Vec2 wheel{0.f};
  /// The topmost object under the pointer when it went down: the handler's own, or one below that.
  Ref<GameObject> hitObject;
  /// Whether a DragHandler has taken this touch.
  bool isDragging = false;
};

/// For a component that wants presses. A press goes to the nearest object, from the one that was hit upwards, that has
/// live PointerHandlers, and to all of them. That object keeps the touch until it lifts or another object drags it.
class PointerHandler {
 public:
  virtual void OnPointerDown(const PointerEvent&) {}
  /// Every move while it is held, however small.
  virtual void OnPointerMove(const PointerEvent&) {}
  /// Follows every down, also when the touch was cancelled or taken over by a drag.
  virtual void OnPointerUp(const PointerEvent&) {}
  /// After the up, if the pointer is still over the object.
  virtual void OnPointerClick(const PointerEvent&) {}

 protected:
  ~PointerHandler() = default;
};

/// For a component that can be dragged. Once a touch has moved far enough it goes to the nearest object, from the one
/// that was hit upwards, that drags along the axis on which it has moved most. The wheel is routed alike.
class DragHandler {
 public:
  virtual bool DragsAlong(Axis) const { return true; }
  virtual void OnBeginDrag(const PointerEvent&) {}
  virtual void OnDrag(const PointerEvent&) {}
  virtual void OnEndDrag(const PointerEvent&) {}
  virtual void OnWheel(const PointerEvent&) {}

 protected:
  ~DragHandler() = default;
};

namespace Pointer {

/// The topmost object that catches the pointer at a screen point, or null. In a world canvas only what leads to a
/// handler counts, so that a health bar never swallows a touch.
GameObject* HitTest(Vec2 screenPoint);

/// The object whose PointerHandlers a press at a screen point would go to, or null.
GameObject* PressTarget(Vec2 screenPoint);

}  // namespace Pointer
}  // namespace engine
