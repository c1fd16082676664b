/*
 * Resolves a whole attack within Execute: it checks the range, deals the damage and reports
 * completion before it returns. Nothing is left running afterwards, so Cancel has nothing to stop.
 */
#include "ingame/combat/CombatExtensions.h"
#include "ingame/combat/Reach.h"
#include "ingame/combat/UnitCombatBehaviour.h"
#include "ingame/combat/UnitCombatController.h"
#include "ingame/units/UnitController.h"
#include "sdk/logger/Logger.h"

namespace ingame {

/// One blow, at once, to the target or to all of its side round it. A target that has left the range is missed.
class MeleeAttack final : public UnitCombatBehaviour {
  void Initialize() override {}
  void Cancel() override {}
  void Patch(const CombatBehaviourConfigPatch&) override {}
  void Unpatch(const CombatBehaviourConfigPatch&) override {}

  void Execute(const AttackRequest& attack) override {
    if (!attack.target) {
      Logger::LogError(this, attack.attacker->BaseConfig().UnitId() + " has no target for its melee attack.");
    } else if (CombatExtensions::IsInAttackRangeOf(*attack.target, *attack.attacker)) {
      DealDamage(*attack.attacker, *attack.target);
    }
    // Reached on a hit, a miss and a missing target alike, because the combat controller starts
    // the cooldown from this callback.
    attack.onComplete();
  }

  void DealDamage(UnitController& attacker, ITarget& target) const {
    // Rolled once for the blow, so in an area hit either all the units take a critical hit or none
    // does.
    const DamageData damage = attacker.CombatController().GenerateDamageData();
    if (!isAreaDamage) return target.TakeDamage(damage);
    const RangeQuery area = ReachOf(attacker, target.Faction(), target.GetTransform().Position(), areaDamageRadius);
    for (UnitController* unit : UnitsIn(area)) unit->TakeDamage(damage);
  }

  bool isAreaDamage = false;
  float areaDamageRadius = 0.f;

  FIELDS(isAreaDamage, Within(areaDamageRadius, 0.1, 10))
};

REGISTER_TYPE(MeleeAttack);

}  // namespace ingame
