#pragma once

#include "engine/render/Sprite.h"
#include "engine/ui/Graphic.h"

namespace engine {

enum class ImageMode {
  /// Sliced if the sprite has slice insets, otherwise Fit.
  Auto,
  /// As large as fits in the rectangle, keeping its shape.
  Fit,
  /// As small as covers the rectangle, keeping its shape; the rest is cut off.
  Cover,
  Stretch,
  Sliced,
  Tiled,
};

/// Shows a sprite in its rectangle. Without a sprite it is a plain rectangle if it was given a colour, and otherwise
/// nothing. With a fill amount below 1 only that much shows; a sliced sprite gets shorter and keeps its round ends.
class Image final : public Graphic {
 public:
  const Sprite* GetSprite() const { return sprite; }
  void SetSprite(const Sprite* value) { sprite = value; }

  /// Shown in place of the sprite while it is not null.
  void SetOverrideSprite(const Sprite* value) { _overrideSprite = value; }
  void SetMode(ImageMode value) { mode = value; }

  /// Gives the rectangle the sprite's own size.
  void SetNativeSize();

  float FillAmount() const { return fillAmount; }
  void SetFillAmount(float amount) { fillAmount = Clamp01(amount); }

  /// Replaces the sprite's colours by as much as its alpha says: a flash, or a locked item's silhouette.
  Color Tint() const { return tint; }
  void SetTint(Color value) { tint = value; }

  /// How far a tiled sprite's pattern is shifted, in tiles.
  Vec2 Scroll() const { return scroll; }
  void SetScroll(Vec2 value) { scroll = value; }

  void DrawInRect(DrawList& list) override;

 private:
  void DrawSprite(DrawList& list, const Sprite& shown, const Paint& paint) const;
  Rect FilledPart(Vec2 smallest) const;

  const Sprite* sprite = nullptr;
  ImageMode mode = ImageMode::Auto;
  /// Scales a sliced sprite's borders and a tiled one's tiles.
  float spriteScale = 1.f;
  FillMethod fillMethod = FillMethod::FromLeft;
  float fillAmount = 1.f;
  Vec2 scroll{0.f};
  Color tint = Color::Clear;
  bool additive = false;

  const Sprite* _overrideSprite = nullptr;

  FIELDS_WITH(Graphic, sprite, mode, Within(spriteScale, 0.01, 100), fillMethod, Within(fillAmount, 0, 1), scroll, tint,
              additive)
};

}  // namespace engine
