#pragma once

#include "app/units/Faction.h"
#include "ingame/combat/DamageData.h"

namespace ingame {

class UnitHitBox;

/// Whatever can be aimed at and damaged. It is always a component, so keep a `Ref<ITarget>` to it.
class ITarget {
 public:
  virtual app::Faction Faction() const = 0;
  virtual const std::string& CategoryId() const = 0;
  virtual Transform& GetTransform() const = 0;
  virtual bool IsAlive() const = 0;

  /// The box that ranges are measured to.
  virtual ingame::UnitHitBox* UnitHitBox() const = 0;
  virtual void TakeDamage(const DamageData& damageData) = 0;

 protected:
  virtual ~ITarget() = default;
};

}  // namespace ingame
