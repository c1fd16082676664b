/*
 * Draws a sprite or a plain coloured rectangle, cut to the fill amount. DrawInRect picks what to
 * show, DrawSprite fits it to the rectangle by mode, and FilledPart shortens the rectangle for the
 * modes that lay out borders or tiles.
 */
#include "engine/ui/Image.h"

namespace engine {

REGISTER_TYPE(Image);

void Image::SetNativeSize() {
  if (sprite) GetRect().SetSize(sprite->Size());
}

void Image::DrawInRect(DrawList& list) {
  if (fillAmount <= 0.f) return;
  const Paint paint{GetColor(), tint, additive};
  if (const Sprite* shown = _overrideSprite ? _overrideSprite : sprite) {
    DrawSprite(list, *shown, paint);
  } else if (color) {
    list.AddRect(FilledPart(Vec2(0.f)), paint);
  }
}

void Image::DrawSprite(DrawList& list, const Sprite& shown, const Paint& paint) const {
  // A plain transform has no rectangle, so the sprite takes its own size around the origin.
  const Rect rect = GetTransform().AsRect() ? LocalRect() : Rect::Around(Vec2(0.f), shown.Size());
  if (rect.IsEmpty()) return;
  const Vec2 stretch = rect.Size() / shown.Size();
  const ImageMode automatic = shown.IsSliced() ? ImageMode::Sliced : ImageMode::Fit;

  switch (mode == ImageMode::Auto ? automatic : mode) {
    case ImageMode::Sliced:
      // The least length is that of both borders together, so they are not squeezed at a low fill.
      return list.AddSliced(shown, FilledPart((shown.Slice().min + shown.Slice().max) * spriteScale), spriteScale,
                            paint);
    case ImageMode::Tiled:
      return list.AddTiled(shown, FilledPart(Vec2(0.f)), shown.Size() * spriteScale, scroll, paint);
    case ImageMode::Stretch: return list.AddFilled(shown, rect, fillMethod, fillAmount, paint);
    case ImageMode::Cover: {
      list.PushClip(list.LocalToScreen().Bounds(rect));
      // For a 50 x 100 sprite in a 100 x 100 rectangle, stretch is (2, 1): Cover draws 100 x 200
      // and clips it, Fit draws 50 x 100.
      list.AddSprite(shown, Rect::Around(rect.Center(), shown.Size() * std::max(stretch.x, stretch.y)), paint);
      return list.PopClip();
    }
    default:
      const Rect fitted = Rect::Around(rect.Center(), shown.Size() * std::min(stretch.x, stretch.y));
      return list.AddFilled(shown, fitted, fillMethod, fillAmount, paint);
  }
}

/// A bar that holds anything at all is at least `smallest` long, so that its ends keep their shape.
Rect Image::FilledPart(Vec2 smallest) const {
  Rect part = LocalRect();
  // At a fill of 0.05, a 200 wide bar with a smallest length of 40 is 40 long, not 10. The inner
  // minimum keeps it from outgrowing its rectangle.
  const Vec2 length = glm::max(part.Size() * fillAmount, glm::min(smallest, part.Size()));
  if (fillMethod == FillMethod::FromLeft) part.max.x = part.min.x + length.x;
  if (fillMethod == FillMethod::FromRight) part.min.x = part.max.x - length.x;
  if (fillMethod == FillMethod::FromBottom) part.max.y = part.min.y + length.y;
  if (fillMethod == FillMethod::FromTop) part.min.y = part.max.y - length.y;
  return part;
}

}  // namespace engine
