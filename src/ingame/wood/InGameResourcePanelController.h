/*
 * Declares a HUD counter that reads the current amount when enabled and then follows
 * ResourceAmountChangedEvent. While enabled it is also registered with WoodService, and its
 * subclass decides which resource's events it accepts.
 */
#pragma once

#include "app/services/ServiceField.h"
#include "engine/tween/Tween.h"
#include "ingame/wood/Events.h"

namespace engine {
class Text;
}

namespace ingame {

class WoodService;

/// A resource's counter in the HUD. Pieces fly to and from its icon.
class InGameResourcePanelController : public Component {
 public:
  // Compared with each event's type, so changes to another resource leave this counter alone.
  virtual InGameResourceType ResourceType() const = 0;
  Transform& IconTransform() const { return *iconTransform; }

 private:
  void OnEnable() override;
  void OnDisable() override;
  void HandleResourceChange(const ResourceAmountChangedEvent& event);

  Ref<Transform> animationParent;
  float punchStrength = 0.f;
  float duration = 0.f;
  Ref<Text> resourceText;
  Ref<Transform> iconTransform;

  InGameServiceField<WoodService> _inGameResourceService;
  // Kept so that a punch still running can be completed before the next one starts, and when the
  // panel is disabled.
  Tween _tween;

  FIELDS(Required(animationParent), Within(punchStrength, -10, 10), duration, Required(resourceText),
         Required(iconTransform))
};

/// The HUD's wood counter.
class WoodPanelController final : public InGameResourcePanelController {
  InGameResourceType ResourceType() const override { return InGameResourceType::Wood; }
};

}  // namespace ingame
