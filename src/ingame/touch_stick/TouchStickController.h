#pragma once

#include "engine/ui/Pointer.h"
#include "sdk/Prelude.h"
#include "sdk/time/Events.h"

namespace engine {
class Canvas;
class Image;
class SpriteRenderer;
}  // namespace engine

namespace ingame {

/// The floating stick that steers the hero. It jumps under a finger that goes down on its area, and goes back to its
/// place when the finger lifts.
class TouchStickController final : public Component, public PointerHandler {
 public:
  /// The stick's deflection, or else the keys'; never longer than 1, and zero in a pause.
  static Vec2 GetInput();

  void OnPointerDown(const PointerEvent& event) override;
  void OnPointerMove(const PointerEvent& event) override;
  void OnPointerUp(const PointerEvent& event) override;

  void EnableVisuals(bool value) { visualParent->SetActive(value); }
  /// Screen pixels from the bottom up to the top edge of its base where it rests, wherever a finger holds it now.
  float RestTop() const;
  Vec2 ScreenToAnchoredPosition(Vec2 screenPosition) const;

 private:
  void OnEnable() override;
  void OnStart() override;
  void OnDisable() override;

  void HandlePauseStateChanged(const PauseStateChangedEvent& event);
  void HandleDialogueStarted() { EnableVisuals(false); }
  void HandleDialogueCompleted() { EnableVisuals(true); }
  void Center(Vec2 anchoredPosition);

  Ref<GameObject> visualParent;

  /// Both are anchored to the canvas's centre.
  Ref<Image> baseImage;
  Ref<Image> knobImage;

  /// Its distance from its parent is how far the knob travels.
  Ref<Transform> knobStopper;
  Ref<Canvas> canvas;

  /// The share of that distance which a drag must cover before it steers.
  float deadZone = 0.1f;

  static inline Vec2 _knobInput{0.f};
  static inline bool _isGamePaused = false;
  bool _hasLeftDeadZone = false;
  Vec2 _localRestPosition{0.f};
  std::optional<Vec2> _screenDownPosition;

  FIELDS(Required(visualParent), Required(baseImage), Required(knobImage), Required(knobStopper), Required(canvas),
         deadZone)
};

/// A dot on the ground that shows where the stick points.
class MovementDot final : public Component {
  void OnUpdate() override;

  Ref<Transform> center;
  Ref<SpriteRenderer> spriteRenderer;

  FIELDS(Required(center), Required(spriteRenderer))
};

}  // namespace ingame
