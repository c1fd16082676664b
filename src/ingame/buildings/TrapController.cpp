/*
 * Runs a trap from arming to its single use. A unit entering the trigger is checked for faction
 * and for whether it flies, then the behaviour from the trap's config is executed and the trap
 * dies. Spawning clears the used mark, so a respawned trap can go off again.
 */
#include "ingame/buildings/TrapController.h"

#include "ingame/spells/Spell.h"
#include "ingame/units/UnitService.h"

namespace ingame {

/// Casts a spell where the trap lies.
class CastSpellTrapBehaviour final : public ITrapBehaviour {
  void Execute(TrapController& trap) override {
    // Without a spell nothing is cast, yet the trap is still used up.
    if (spellToCast) spellToCast->Cast(trap, trap.Position());
  }

  const BaseSpellConfig* spellToCast = nullptr;

  FIELDS(spellToCast)
};

REGISTER_TYPE(TrapController, CastSpellTrapBehaviour);

void TrapController::Initialize(const UnitConfig& unitConfig) {
  // The base comes first, because TrapConfig reads the config through it.
  BuildingController::Initialize(unitConfig);
  if (const auto& behaviour = TrapConfig().TrapBehaviour()) behaviour->Initialize(*this);
}

void TrapController::Spawn(bool isRespawn) {
  BuildingController::Spawn(isRespawn);
  _hasExecuted = false;
}

void TrapController::OnTriggerEnter(Collider& other) {
  const UnitController* unit = _unitService->TryGetUnitWithCollider(other);
  if (_hasExecuted || !unit || !IsSetOffBy(*unit)) return;

  // Marked before the behaviour runs, so that another trigger event raised meanwhile cannot set
  // the trap off twice.
  _hasExecuted = true;
  if (const auto& behaviour = TrapConfig().TrapBehaviour()) behaviour->Execute(*this);
  Die();
}

bool TrapController::IsSetOffBy(const UnitController& unit) const {
  if (unit.Faction() != Faction::Monsters) return false;
  // A flying monster passes over a trap that can attack ground units alone, and the trap stays
  // armed.
  return unit.BaseConfig().IsFlying() ? BaseConfig().CanAttackFlyingUnits() : BaseConfig().CanAttackGroundUnits();
}

}  // namespace ingame
