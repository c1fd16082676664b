#pragma once

#include "app/ids/Names.h"
#include "app/units/ComparisonType.h"
#include "ingame/units/Events.h"
#include "ingame/units/UnitService.h"
#include "ingame/units/patchers/ConditionalPatcherService.h"

namespace ingame {

/// Gives the units of a category an effect for as long as their health is below, or above, a threshold.
class PatcherWithHealthPercent final : public IConditionalPatcher {
 public:
  void Initialize() override;
  void Dispose() override;

 private:
  void HandleHealthChanged(const UnitHealthChangedEvent& event) { Check(*event.Unit); }
  void HandleUnitSpawned(const UnitSpawnedEvent& event) { Check(*event.Unit); }
  void HandleUnitDisabled(const UnitDisabledEvent& event);
  void Check(const UnitController& changedUnit);
  void CheckAllBut(const UnitController* leavingUnit);
  bool IsConditionMet(const UnitController& unit) const;

  int healthPercent = 0;
  ComparisonType comparisonType = ComparisonType::Less;
  AspectContainer aspectContainer;
  UnitCategoryName unitCategoryId;

  std::unordered_map<Handle, UnitAspectModification> _applied;
  UnitList _unitBuffer;
  InGameServiceField<UnitService> _unitService;

  FIELDS(Within(healthPercent, 0, 100), comparisonType, aspectContainer, unitCategoryId)
};

/// Shields the units of a category at the start of each wave, until the first hit on them.
class BlockFirstDamageEachWave final : public IConditionalPatcher {
 public:
  void Initialize() override;
  void Dispose() override;

 private:
  void HandleWaveStarted();
  void HandleUnitDamaged(const UnitDamagedEvent& event);
  void HandleUnitDisabled(const UnitDisabledEvent& event) { _shieldedUnits.erase(event.Unit.GetHandle()); }

  UnitCategoryName unitCategoryId;

  UnitAspectModification _shield;
  std::unordered_set<Handle> _shieldedUnits;
  UnitList _unitBuffer;
  InGameServiceField<UnitService> _unitService;

  FIELDS(unitCategoryId)
};

}  // namespace ingame
