#pragma once

#include "app/services/ServiceField.h"

namespace engine {
class BoxCollider;
}

namespace ingame {

class UnitController;
class UnitService;

/// A unit's body for targeting and contacts: a box centred on its object, of the size it had when it was created.
class UnitHitBox final : public Component {
 public:
  /// Another unit's hit box has touched this one.
  Signal<UnitController&> OnCollisionWithUnit;

  Rect HitBoxBounds() const { return Rect::Around(GetTransform().Position(), _size); }
  /// Fixed once it is created.
  Vec2 Size() const { return _size; }
  BoxCollider& Collider() const { return *boxCollider; }

  /// While the collider is off, range queries and contacts pass the unit by.
  void SetColliderActive(bool value);
  bool IsColliderActive() const;

 private:
  void OnCreate() override;
  void OnTriggerEnter(engine::Collider& other) override;

  Ref<BoxCollider> boxCollider;
  Vec2 _size{0.f};
  InGameServiceField<UnitService> _unitService;

  FIELDS(Required(boxCollider))
};

}  // namespace ingame
