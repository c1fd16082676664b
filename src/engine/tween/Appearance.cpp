#include "engine/tween/Appearance.h"

#include "engine/scene/GameObject.h"

namespace engine {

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
  return Lerp(colors[index], colors[std::min(index + 1, last)], place - static_cast<float>(index));
}

}  // namespace engine
