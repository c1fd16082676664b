#pragma once

#include <optional>

#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"

namespace engine {

enum class SpriteDrawMode { Simple, Sliced, Tiled, Filled };

/// Draws a sprite in the world with its pivot on the object. Without a sprite it draws nothing.
class SpriteRenderer final : public Renderer {
 public:
  void Draw(DrawList& list) override;

  const engine::Sprite* Sprite() const { return sprite; }
  void SetSprite(const engine::Sprite* value) { sprite = value; }

  /// Multiplies the sprite.
  engine::Color Color() const { return color; }
  void SetColor(engine::Color value) { color = value; }
  float Alpha() const { return color.a; }
  void SetAlpha(float alpha) { color.a = alpha; }
  /// Replaces the sprite's colours by as much as its alpha says: a damage blink, or frost.
  engine::Color Tint() const { return tint; }
  void SetTint(engine::Color value) { tint = value; }
  void SetAdditive(bool value) { additive = value; }

  bool FlipX() const { return flipX; }
  void SetFlipX(bool flip) { flipX = flip; }
  bool FlipY() const { return flipY; }
  void SetFlipY(bool flip) { flipY = flip; }

  void SetDrawMode(SpriteDrawMode mode) { drawMode = mode; }
  /// In world units, before the object's scale: the sprite's own size unless another was set.
  Vec2 Size() const;
  void SetSize(Vec2 value) { size = value; }
  float FillAmount() const { return fillAmount; }
  void SetFillAmount(float amount) { fillAmount = amount; }
  /// How far a tiled sprite's pattern is shifted, in tiles.
  Vec2 Scroll() const { return scroll; }
  void SetScroll(Vec2 value) { scroll = value; }

  /// The rectangle that it covers, in its object's coordinates.
  Rect LocalBounds() const;

 private:
  const engine::Sprite* sprite = nullptr;
  engine::Color color{1, 1, 1, 1};
  engine::Color tint{0, 0, 0, 0};
  bool additive = false;
  bool flipX = false;
  bool flipY = false;
  SpriteDrawMode drawMode = SpriteDrawMode::Simple;
  std::optional<Vec2> size;
  FillMethod fillMethod = FillMethod::FromLeft;
  float fillAmount = 1;
  Vec2 scroll{0};
  Vec2 scrollSpeed{0};  ///< Tiles a second.

  FIELDS_WITH(Renderer, sprite, color, tint, additive, flipX, flipY, drawMode, size, fillMethod,
              Within(fillAmount, 0, 1), scroll, scrollSpeed)
};

}  // namespace engine
