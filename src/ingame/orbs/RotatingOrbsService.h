#pragma once

#include "app/services/BaseService.h"
#include "ingame/orbs/OrbRotationController.h"

namespace ingame {

/// Gives units their rings of orbs, limits how many each has, and hands a revived unit back those it died with.
class RotatingOrbsService final : public BaseService, public IInGameService {
 public:
  /// Beyond the limit, the unit's oldest ring shrinks away.
  void AddRotatingOrbsToUnit(UnitController& unit, const RotatingOrbConfig& config);

  /// Ends the unit's rings at once, shrinking ones too, and remembers the others for OnUnitRespawn.
  void StopAllRotatingOrbs(const UnitController& unit);
  void OnUnitRespawn(UnitController& unit);

 private:
  using Rings = std::vector<Ref<OrbRotationController>>;

  void Initialize() override;
  void Dispose() override;

  /// Oldest first.
  Rings RunningRingsOf(const UnitController& unit);
  void ReturnToPool(Handle unit, OrbRotationController& ring);

  int activeOrbLimit = 1;
  std::vector<const RotatingOrbConfig*> allRotatingOrbConfigs;

  ComponentPoolDictionary<OrbRotationController> _orbRotationControllerPool;
  std::unordered_map<Handle, Rings> _activeOrbDictionary;
  std::unordered_map<Handle, std::vector<const RotatingOrbConfig*>> _deadUnitOrbsDictionary;

  FIELDS_WITH(BaseService, Within(activeOrbLimit, 1, 100), allRotatingOrbConfigs)
};

}  // namespace ingame
