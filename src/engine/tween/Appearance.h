#pragma once

#include <span>

#include "engine/scene/Component.h"

namespace engine {

class CanvasGroup;
class Graphic;
class Image;
class Sprite;
class SpriteRenderer;

/// The colour, picture and fill of an object, whichever component shows it: a canvas group, an image, a text, a puppet
/// or a sprite renderer. This is how authored motion reaches them all alike. What the object lacks is ignored.
/// Where there is a group, the alpha is the group's.
class Appearance {
 public:
  Appearance() = default;
  explicit Appearance(const GameObject& object);

  Color GetColor() const;
  void SetColor(Color color) const;
  void SetAlpha(float alpha) const { SetColor(GetColor().WithAlpha(alpha)); }
  const Sprite* GetSprite() const;
  void SetSprite(const Sprite* sprite) const;
  float FillAmount() const;
  void SetFillAmount(float amount) const;

 private:
  SpriteRenderer* FirstRenderer() const;

  Ref<CanvasGroup> _group;
  Ref<Graphic> _graphic;
  Ref<Image> _image;
  /// Its own renderer, or those of its puppet.
  std::vector<Ref<SpriteRenderer>> _renderers;
};

/// The position as content gives it: the anchored one of a rect, and otherwise the local one.
Vec2 AuthoredPosition(const Transform& transform);
void SetAuthoredPosition(Transform& transform, Vec2 position);

/// The colour at `t` of colours that are spread evenly over 0..1; white when there are none.
Color SampleGradient(std::span<const Color> colors, float t);

}  // namespace engine
