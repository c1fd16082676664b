#pragma once

#include "sdk/Prelude.h"

namespace engine {
class BoxCollider;
class Puppet;
class Sprite;
class SpriteRenderer;
}  // namespace engine

namespace ingame {

/// Dresses a shared unit template in one picture at one size, so that a unit's config needs to name only those two.
class UnitLook final : public Component {
  void OnAssembled() override;
  void MountWeapon();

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

  /// Optional. The turret goes to the joint of the picture's weapon, and its barrel shows that part in its place.
  Ref<Transform> turret;
  Ref<SpriteRenderer> barrel;

  FIELDS(art, Within(scale, 0.1, 10), puppet, Distinct(scaled), overhead, hitBox, Within(hitBoxShare, 0.05, 1), turret,
         barrel)
};

}  // namespace ingame
