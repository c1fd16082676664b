/*
 * Two patchers that alter the configs of units in one category as the level's events arrive. The
 * first keeps a modification on a unit while its health meets a comparison, and rechecks the whole
 * category at each relevant event. The second puts a full block on units when a wave starts and
 * takes it off at their first damage. Both remember patched units by handle, so that no unit is
 * patched twice and each Unpatch has its Patch.
 */
#include "ingame/units/patchers/ConditionalPatchers.h"

#include "ingame/units/UnitController.h"
#include "ingame/units/UnitHealthController.h"
#include "ingame/waves/Events.h"
#include "sdk/logger/Logger.h"

namespace ingame {

REGISTER_TYPE(PatcherWithHealthPercent, BlockFirstDamageEachWave);

void PatcherWithHealthPercent::Initialize() {
  EventBus<UnitHealthChangedEvent>::Register({this, &PatcherWithHealthPercent::HandleHealthChanged});
  EventBus<UnitSpawnedEvent>::Register({this, &PatcherWithHealthPercent::HandleUnitSpawned});
  EventBus<UnitDisabledEvent>::Register({this, &PatcherWithHealthPercent::HandleUnitDisabled});
  // Units already in play raise no spawn event, so they are checked here.
  CheckAllBut(nullptr);
}

void PatcherWithHealthPercent::Dispose() {
  EventBus<UnitHealthChangedEvent>::Deregister({this, &PatcherWithHealthPercent::HandleHealthChanged});
  EventBus<UnitSpawnedEvent>::Deregister({this, &PatcherWithHealthPercent::HandleUnitSpawned});
  EventBus<UnitDisabledEvent>::Deregister({this, &PatcherWithHealthPercent::HandleUnitDisabled});
}

void PatcherWithHealthPercent::HandleUnitDisabled(const UnitDisabledEvent& event) {
  if (event.Unit->CategoryId() != unitCategoryId) return;

  // Its config goes with it, so there is nothing to unpatch.
  _applied.erase(event.Unit.GetHandle());
  // The leaving unit is passed along so that it is not patched again should the service still list
  // it.
  CheckAllBut(event.Unit);
}

void PatcherWithHealthPercent::Check(const UnitController& changedUnit) {
  if (changedUnit.CategoryId() == unitCategoryId) CheckAllBut(nullptr);
}

// Brings every listed unit in line with the condition; repeating it without a change does nothing.
// Null leaves nobody out.
void PatcherWithHealthPercent::CheckAllBut(const UnitController* leavingUnit) {
  _unitService->GetActiveUnitsWithCategoryId(unitCategoryId, _unitBuffer);
  std::erase(_unitBuffer, leavingUnit);
  // Forgets units that are no longer active, without touching their configs.
  std::erase_if(_applied, [&](const auto& entry) {
    return std::ranges::count(_unitBuffer, entry.first, &Object::GetHandle) == 0;
  });

  for (UnitController* unit : _unitBuffer) {
    if (!IsConditionMet(*unit)) {
      // Taking the record out yields the very modification that was applied, and lets the unit be
      // patched again later.
      if (const auto applied = _applied.extract(unit->GetHandle())) unit->Config().Unpatch(applied.mapped());
    } else if (!_applied.contains(unit->GetHandle())) {
      const auto modification = aspectContainer.TryCreateAspectModification("Health Condition Upgrade");
      // Without a modification the unit is not recorded, so the next check tries again.
      if (!modification) continue;
      unit->Config().Patch(*modification);
      _applied.emplace(unit->GetHandle(), *modification);
    }
  }
}

bool PatcherWithHealthPercent::IsConditionMet(const UnitController& unit) const {
  const std::optional<bool> isMet =
      Compare(unit.HealthController().CurrentHealthPercentInt(), comparisonType, healthPercent);
  // A comparison without a result counts as not met, so a patch already applied comes off.
  if (!isMet) Logger::LogError(this, "Something is wrong with heal condition comparison.");
  return isMet.value_or(false);
}

void BlockFirstDamageEachWave::Initialize() {
  EventBus<WaveStartedEvent>::Register({this, &BlockFirstDamageEachWave::HandleWaveStarted});
  EventBus<UnitDamagedEvent>::Register({this, &BlockFirstDamageEachWave::HandleUnitDamaged});
  EventBus<UnitDisabledEvent>::Register({this, &BlockFirstDamageEachWave::HandleUnitDisabled});
  // Dispose leaves the handles in place, so a new start must drop them.
  _shieldedUnits.clear();

  const auto fullBlock = MakeShared<DefenceConfigPatch>();
  fullBlock->blockChanceToIncrease = 1.f;
  fullBlock->blockPercentageToIncrease = 1.f;
  // One modification serves all units, so Unpatch is given the same one as Patch.
  _shield = UnitAspectModification({fullBlock});
}

void BlockFirstDamageEachWave::Dispose() {
  EventBus<WaveStartedEvent>::Deregister({this, &BlockFirstDamageEachWave::HandleWaveStarted});
  EventBus<UnitDamagedEvent>::Deregister({this, &BlockFirstDamageEachWave::HandleUnitDamaged});
  EventBus<UnitDisabledEvent>::Deregister({this, &BlockFirstDamageEachWave::HandleUnitDisabled});
}

void BlockFirstDamageEachWave::HandleWaveStarted() {
  _unitService->GetActiveUnitsWithCategoryId(unitCategoryId, _unitBuffer);
  for (UnitController* unit : _unitBuffer) {
    // A unit that took no damage in the last wave is still in the set and gets no second shield,
    // since a single Unpatch must remove it all.
    if (_shieldedUnits.insert(unit->GetHandle()).second) unit->Config().Patch(_shield);
  }
}

void BlockFirstDamageEachWave::HandleUnitDamaged(const UnitDamagedEvent& event) {
  // Only the first damage finds the handle; later hits, and units that never had a shield, change
  // nothing.
  if (_shieldedUnits.erase(event.Unit.GetHandle()) > 0) event.Unit->Config().Unpatch(_shield);
}

}  // namespace ingame
