#pragma once

#include "app/units/ConfigInstance.h"
#include "app/units/Patches.h"
#include "ingame/combat/ITarget.h"

namespace ingame {

/// One attack, as a combat behaviour is asked for it. It has a target, a position or neither.
struct AttackRequest {
  Ref<UnitController> attacker;

  /// Called once, when the attack is over.
  Callback<> onComplete = {};
  Ref<ITarget> target = {};
  std::optional<Vec2> attackPosition = {};
  bool isFriendlyFire = false;

  /// Called by an attack that can be interrupted, when it is.
  Callback<> onCancel = {};
};

/// How a unit attacks. Each life of a unit has a copy of its own, so a patch changes that unit only.
class UnitCombatBehaviour : public ConfigAssetInstance, public IPatchableConfig<CombatBehaviourConfigPatch> {
 public:
  virtual void Execute(const AttackRequest& attack) = 0;
  virtual void Cancel() = 0;

  /// Refuses, where content wrote it, an attack that would deal none of the `damage` of `unit`'s attack.
  virtual void RefuseDealingNoDamage(const Asset& /*unit*/, int /*damage*/) const {}
};

}  // namespace ingame
