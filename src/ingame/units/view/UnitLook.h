#pragma once

#include "sdk/Prelude.h"

namespace engine {
class BoxCollider;
class Puppet;
class Sprite;
}  // namespace engine

namespace ingame {

/// Dresses a shared unit template in one picture at one size, so that a unit's config needs to name only those two.
class UnitLook final : public Component {
  void OnAssembled() override;

  const Sprite* art = nullptr;
  float scale = 1.f;

  Ref<Puppet> puppet;

  /// What grows with the picture: the figure, its hit box, its effects.
  std::vector<Ref<Transform>> scaled;

  /// Is placed on top of the picture, and keeps its size.
  Ref<Transform> overhead;

  /// Stands on the ground, and takes this share of the picture's width and of its height above the ground.
  Ref<BoxCollider> hitBox;
  Vec2 hitBoxShare{0.5f};

  FIELDS(art, scale, puppet, scaled, overhead, hitBox, hitBoxShare)
};

}  // namespace ingame
