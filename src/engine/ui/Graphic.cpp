/*
 * Gives a graphic its rectangle, and places one drawn as an ordinary renderer.
 */
#include "engine/ui/Graphic.h"

#include "engine/render/Sprite.h"

namespace engine {

Rect Graphic::LocalRect() const {
  const RectTransform* rect = GetTransform().AsRect();
  return rect ? rect->LocalRect() : Rect{};
}

void Graphic::Draw(DrawList& list) {
  Affine placement = GetTransform().LocalToWorld() * Affine::Compose(Vec2(0.f), 0.f, Vec2(Sprite::UnitsPerPixel));
  // Added after the scaling, so the offset is in world units, not pixels.
  placement.origin += GetTransform().DrawOffset();
  list.SetTransform(placement);
  DrawInRect(list);
}

}  // namespace engine
