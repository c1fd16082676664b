/*
 * Measures the box once at creation, and turns a trigger contact into a signal carrying the unit
 * that the service finds for the other collider.
 */
#include "ingame/units/UnitHitBox.h"

#include "engine/physics/Collider.h"
#include "ingame/units/UnitService.h"

namespace ingame {

REGISTER_TYPE(UnitHitBox);

void UnitHitBox::SetColliderActive(bool value) { boxCollider->SetEnabled(value); }

bool UnitHitBox::IsColliderActive() const { return boxCollider->IsEnabled(); }

void UnitHitBox::OnCreate() { _size = boxCollider->Bounds().Size(); }

void UnitHitBox::OnTriggerEnter(engine::Collider& other) {
  // Without listeners the lookup is spared.
  if (OnCollisionWithUnit.IsEmpty()) return;
  if (UnitController* unit = _unitService->TryGetUnitWithCollider(other)) OnCollisionWithUnit(*unit);
}

}  // namespace ingame
