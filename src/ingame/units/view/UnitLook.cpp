#include "ingame/units/view/UnitLook.h"

#include "engine/physics/Collider.h"
#include "engine/render/Puppet.h"
#include "engine/render/SpriteRenderer.h"

namespace ingame {
namespace {

/// How much of a hit box lies below the unit's feet, so that what is aimed at them meets it from every side.
constexpr float SunkenShare = 0.15f;

}  // namespace

REGISTER_TYPE(UnitLook);

void UnitLook::OnAssembled() {
  if (!art || !puppet) return;

  if (puppet->Art() != art) puppet->SetArt(art);
  for (Transform* part : scaled) part->SetLocalScale(scale);
  if (turret && barrel) MountWeapon();

  const Vec2 extent(art->Bounds().Width(), art->Bounds().max.y);
  if (overhead) overhead->SetLocalPosition({0.f, extent.y * scale});
  if (hitBox) {
    hitBox->size = extent * hitBoxShare;
    hitBox->GetTransform().SetLocalPosition({0.f, hitBox->size.y * (0.5f - SunkenShare)});
  }
}

void UnitLook::MountWeapon() {
  Transform* weapon = puppet->GetTransform().Find("weapon");
  if (!weapon) return;

  turret->SetLocalPosition(weapon->LocalPosition());
  barrel->SetSprite(weapon->GetComponent<SpriteRenderer>()->Sprite());
  weapon->SetActive(false);
}

}  // namespace ingame
