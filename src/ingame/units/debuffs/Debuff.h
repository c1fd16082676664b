#pragma once

#include "ingame/combat/DamageData.h"

namespace ingame {

class IUnitDebuff;

/// One kind of lasting effect that a hit leaves on a unit. All assets of one class are the same kind, and stack.
class BaseDebuffConfig : public Asset {
 public:
  /// The name of its class, by which particles and stack indicators refer to the kind.
  const std::string& DebuffTypeName() const { return Types::Of(*this).name; }

  virtual std::shared_ptr<IUnitDebuff> CreateDebuffInstance(const DamageData& baseDamage,
                                                            UnitController& unit) const = 0;
};

/// A debuff running on one unit.
class IUnitDebuff : public Object {
 public:
  /// The debuff calls this when it runs out.
  Signal<const BaseDebuffConfig&> OnComplete;

  virtual int CurrentStack() const = 0;

  /// Runs for every application, the first included.
  virtual void IncrementDebuffStack() = 0;

  /// The unit has left play: stop, and do what this kind does at a death.
  virtual void OnUnitDied() = 0;

  /// Only stops. It is all that happens when the level itself goes away.
  virtual void StopDebuff() = 0;
};

template <class T>
class BaseUnitDebuff : public IUnitDebuff {
 public:
  BaseUnitDebuff(const T& debuffConfig, const DamageData& baseDamage, Ref<UnitController> targetUnit)
      : _debuffConfig(debuffConfig), _baseDamage(baseDamage), _targetUnit(targetUnit) {}

  int CurrentStack() const final { return _currentStack; }
  const T& DebuffConfig() const { return _debuffConfig; }

  /// The hit that started it.
  const DamageData& BaseDamage() const { return _baseDamage; }
  Ref<UnitController> TargetUnit() const { return _targetUnit; }

 protected:
  int _currentStack = 0;

 private:
  const T& _debuffConfig;
  DamageData _baseDamage;
  Ref<UnitController> _targetUnit;
};

}  // namespace ingame
