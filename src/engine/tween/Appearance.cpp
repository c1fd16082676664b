/*
 * Reads and writes the colour, sprite and fill of one object through the components that the
 * constructor finds on it. They are looked up once, so a component added later is not reached. A
 * getter answers from the first source present, while a setter writes to each kind that is there.
 * The free functions below do the same for positions, and blend a list of colours.
 */
#include "engine/tween/Appearance.h"

#include "engine/render/Puppet.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Widget.h"

namespace engine {

// A sprite renderer on the object itself comes first; a puppet is asked for its renderers only
// without one.
Appearance::Appearance(const GameObject& object)
    : _group(object.GetComponent<CanvasGroup>()),
      _graphic(object.GetComponent<Graphic>()),
      _image(object.GetComponent<Image>()) {
  if (SpriteRenderer* renderer = object.GetComponent<SpriteRenderer>()) {
    _renderers.emplace_back(renderer);
  } else if (const Puppet* puppet = object.GetComponent<Puppet>()) {
    _renderers = puppet->Renderers();
  }
}

SpriteRenderer* Appearance::FirstRenderer() const { return _renderers.empty() ? nullptr : _renderers.front().Get(); }

// The group's alpha replaces the other one rather than multiplying it: a graphic at 0.5 in a group
// at 0.8 reads as 0.8.
Color Appearance::GetColor() const {
  Color color = Color::White;
  if (_graphic) {
    color = _graphic->GetColor();
  } else if (FirstRenderer()) {
    color = FirstRenderer()->Color();
  }
  return _group ? color.WithAlpha(_group->Alpha()) : color;
}

// With a group, the alpha goes to the group alone, and graphic and renderers keep their own while
// taking the new red, green and blue.
void Appearance::SetColor(Color color) const {
  if (_group) _group->SetAlpha(color.a);
  if (_graphic) _graphic->SetColor(_group ? color.WithAlpha(_graphic->Alpha()) : color);
  for (SpriteRenderer* renderer : _renderers) {
    if (renderer) renderer->SetColor(_group ? color.WithAlpha(renderer->Alpha()) : color);
  }
}

const Sprite* Appearance::GetSprite() const {
  if (_image) return _image->GetSprite();
  return FirstRenderer() ? FirstRenderer()->Sprite() : nullptr;
}

// Only the first renderer changes, unlike in SetColor, so the other parts of a puppet keep their
// sprites.
void Appearance::SetSprite(const Sprite* sprite) const {
  if (_image) _image->SetSprite(sprite);
  if (FirstRenderer()) FirstRenderer()->SetSprite(sprite);
}

float Appearance::FillAmount() const {
  if (_image) return _image->FillAmount();
  return FirstRenderer() ? FirstRenderer()->FillAmount() : 1.f;
}

void Appearance::SetFillAmount(float amount) const {
  if (_image) _image->SetFillAmount(amount);
  if (FirstRenderer()) FirstRenderer()->SetFillAmount(amount);
}

Vec2 AuthoredPosition(const Transform& transform) {
  const RectTransform* rect = transform.AsRect();
  return rect ? rect->AnchoredPosition() : transform.LocalPosition();
}

void SetAuthoredPosition(Transform& transform, Vec2 position) {
  if (RectTransform* rect = transform.AsRect()) {
    rect->SetAnchoredPosition(position);
  } else {
    transform.SetLocalPosition(position);
  }
}

Color SampleGradient(std::span<const Color> colors, float t) {
  if (colors.empty()) return Color::White;
  const std::size_t last = colors.size() - 1;
  const float place = Clamp01(t) * static_cast<float>(last);
  const auto index = static_cast<std::size_t>(place);
  // Three colours at 0.75 give place 1.5, halfway from the second to the third. At 1 the index is
  // already the last, and the min keeps its neighbour inside the span.
  return Lerp(colors[index], colors[std::min(index + 1, last)], place - static_cast<float>(index));
}

}  // namespace engine
