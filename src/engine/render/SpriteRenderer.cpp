/*
 * Places a sprite's rectangle so that its pivot lies on the object's origin, then hands it to the
 * draw list in the way that the draw mode names.
 */
#include "engine/render/SpriteRenderer.h"

#include "engine/core/Time.h"

namespace engine {

REGISTER_TYPE(SpriteRenderer);

// A size that was set holds even without a sprite.
Vec2 SpriteRenderer::Size() const { return size.value_or(sprite ? sprite->Size() / Sprite::PixelsPerUnit : Vec2(0)); }

Rect SpriteRenderer::LocalBounds() const {
  const Vec2 extent = Size();
  const Vec2 corner = sprite ? -extent * sprite->Pivot() : Vec2(0);
  return {corner, corner + extent};
}

void SpriteRenderer::Draw(DrawList& list) {
  if (!sprite) {
    return;
  }
  // Mirrors about the origin, which is the pivot, so a flipped sprite stays on its object.
  if (flipX || flipY) {
    list.SetTransform(Placement() * Affine::Compose(Vec2(0), 0, {flipX ? -1 : 1, flipY ? -1 : 1}));
  }

  const Paint paint{color, tint, additive};
  switch (drawMode) {
    case SpriteDrawMode::Simple: list.AddSprite(*sprite, LocalBounds(), paint); break;
    case SpriteDrawMode::Sliced: list.AddSliced(*sprite, LocalBounds(), Sprite::UnitsPerPixel, paint); break;
    case SpriteDrawMode::Tiled:
      // Tiles keep the sprite's own size, whatever size was set.
      list.AddTiled(*sprite, LocalBounds(), sprite->Size() * Sprite::UnitsPerPixel,
                    scroll + scrollSpeed * static_cast<float>(Time::Now()), paint);
      break;
    case SpriteDrawMode::Filled: list.AddFilled(*sprite, LocalBounds(), fillMethod, fillAmount, paint); break;
  }
}

}  // namespace engine
