#pragma once

#include "sdk/Prelude.h"

namespace engine {
class TweenAnimation;
}

namespace metagame {

/// Puts an island's picture on one side of its row.
class IslandController final : public Component {
 public:
  void UpdateView(bool isOnTheRight);
  void RefreshView() { UpdateView(isRight); }

 private:
  Ref<Transform> islandGfx;
  bool isRight = false;

  FIELDS(Required(islandGfx), isRight)
};

/// Starts animations at a random point, so that repeated decorations are out of phase.
class RandomizeTween final : public Component {
  void OnStart() override;

  std::vector<Ref<TweenAnimation>> tweens;

  FIELDS(Distinct(tweens))
};

/// Plays its animations when something walks into its trigger.
class VegetationWiggle final : public Component {
  void OnTriggerEnter(Collider&) override;

  std::vector<Ref<TweenAnimation>> wiggleAnims;

  FIELDS(Distinct(wiggleAnims))
};

/// Scrolls the tiled image on its object without end.
class UI_BackgroundPanImage final : public Component {
  void OnUpdate() override;

  float panSpeed = 0.f;  ///< Tiles a second.

  FIELDS(panSpeed)
};

}  // namespace metagame
