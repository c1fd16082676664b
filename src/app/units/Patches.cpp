/*
 * Sends each kind of patch to the one stat block that it changes. A caller needs only the patch
 * and a unit: the virtual call finds the kind, and passing `*this` hands the block the patch in
 * its concrete type. Patch and Unpatch must pick the same block, since applied patches are
 * recorded by handle.
 */
#include "app/units/Patches.h"

#include "ingame/orbs/RotatingOrbConfig.h"
#include "ingame/projectiles/Decorations.h"
#include "ingame/projectiles/Patterns.h"
#include "sdk/logger/Logger.h"

namespace app {

REGISTER_TYPE(AttackConfigPatch, DefenceConfigPatch, HealthConfigPatch, MovementConfigPatch,
              CombatBehaviourConfigPatch);

void AttackConfigPatch::Patch(IPatchableUnit& unitConfig) const { unitConfig.AttackConfig().Patch(*this); }
void AttackConfigPatch::Unpatch(IPatchableUnit& unitConfig) const { unitConfig.AttackConfig().Unpatch(*this); }

void DefenceConfigPatch::Patch(IPatchableUnit& unitConfig) const { unitConfig.DefenceConfig().Patch(*this); }
void DefenceConfigPatch::Unpatch(IPatchableUnit& unitConfig) const { unitConfig.DefenceConfig().Unpatch(*this); }

void HealthConfigPatch::Patch(IPatchableUnit& unitConfig) const { unitConfig.HealthConfig().Patch(*this); }
void HealthConfigPatch::Unpatch(IPatchableUnit& unitConfig) const { unitConfig.HealthConfig().Unpatch(*this); }

void MovementConfigPatch::Patch(IPatchableUnit& unitConfig) const { unitConfig.MovementConfig().Patch(*this); }
void MovementConfigPatch::Unpatch(IPatchableUnit& unitConfig) const { unitConfig.MovementConfig().Unpatch(*this); }

void CombatBehaviourConfigPatch::Patch(IPatchableUnit& unitConfig) const {
  // Without a behaviour the patch is dropped silently: nothing changes here and no warning is
  // logged.
  if (auto* behaviour = unitConfig.UnitCombatBehaviourConfig()) behaviour->Patch(*this);
}

void CombatBehaviourConfigPatch::Unpatch(IPatchableUnit& unitConfig) const {
  if (auto* behaviour = unitConfig.UnitCombatBehaviourConfig()) behaviour->Unpatch(*this);
}

// AppliedPatches::Add calls this when the handle is already recorded. The first record stays, so
// one Unpatch is enough after two Patches.
void detail::WarnOfRepeatedPatch(std::string_view sender) {
  Logger::LogWarning(sender, "Trying to apply one patch more than once! Patch is ignored.");
}

// Reached for a patch never applied too, since Take sees only that no record exists.
void detail::WarnOfRepeatedUnpatch(std::string_view sender) {
  Logger::LogWarning(sender, "Trying to unpatch one patch more than once! Patch is ignored.");
}

}  // namespace app
