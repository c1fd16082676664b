#include "engine/ui/Widget.h"

namespace engine {

REGISTER_TYPE(CanvasGroup, RectClip, HitArea);

void RequireRect(const Component& component) {
  if (!component.GetTransform().AsRect()) throw ContentError("its object must be a rect: give it an anchor or a size");
}

bool CanvasGroup::AllowInteraction(const Transform& transform) {
  const auto* group = transform.GetComponent<CanvasGroup>();
  if (group && group->IsEnabled() && !group->interactable) return false;
  return !transform.Parent() || AllowInteraction(*transform.Parent());
}

void CanvasGroup::Affect(CanvasState& state) const {
  state.opacity *= alpha;
  state.blocksInput = state.blocksInput && blocksInput;
}

void RectClip::Affect(CanvasState& state) const {
  const Affine localToScreen = state.view * GetTransform().LocalToWorld();
  state.clip = state.clip.Intersection(localToScreen.Bounds(GetRect().LocalRect()));
}

std::optional<Rect> HitArea::HitRect() const { return GetRect().LocalRect(); }

}  // namespace engine
