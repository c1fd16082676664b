/*
 * Places island pictures on a side and keeps map decorations moving through tweens, triggers and
 * image scrolling.
 */
#include "metagame/world_map/Ambience.h"

#include "engine/tween/TweenAnimation.h"
#include "engine/ui/Image.h"

namespace metagame {

REGISTER_TYPE(IslandController, RandomizeTween, VegetationWiggle, UI_BackgroundPanImage);

void IslandController::UpdateView(bool isOnTheRight) {
  isRight = isOnTheRight;
  const Vec2 position = islandGfx->LocalPosition();
  // Sets the sign of x and keeps its size, so repeated calls agree: 120 or -120 becomes 120 on the
  // right and -120 on the left.
  islandGfx->SetLocalPosition({std::copysign(position.x, isRight ? 1.f : -1.f), position.y});
}

void RandomizeTween::OnStart() {
  for (TweenAnimation* animation : tweens) {
    if (!animation) continue;
    const Tween tween = animation->GetTween();
    tween.Goto(Random::Range(0.f, tween.Duration()));
    tween.Play();
  }
}

void VegetationWiggle::OnTriggerEnter(Collider&) {
  for (const auto& animation : wiggleAnims) animation->Restart();
}

void UI_BackgroundPanImage::OnUpdate() {
  Image* image = GetComponent<Image>();
  // The remainder keeps the offset within one tile: 0.75 plus 0.5 gives 0.25.
  if (image) image->SetScroll({image->Scroll().x, std::fmod(image->Scroll().y + Time::Delta() * panSpeed, 1.f)});
}

}  // namespace metagame
