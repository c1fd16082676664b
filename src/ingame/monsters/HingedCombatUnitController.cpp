/*
 * Hangs the fighter's transform under another unit's, at that unit's origin, and later gives it
 * back to the parent it had before.
 */
#include "ingame/monsters/HingedCombatUnitController.h"

namespace ingame {

REGISTER_TYPE(HingedCombatUnitController);

void HingedCombatUnitController::Hinge(UnitController& unit) {
  _hingedUnit = &unit;
  // Has to be read before SetParent, or UnHinge would put the fighter back under the unit it rode
  // on.
  _initParent = GetTransform().Parent();
  GetTransform().SetParent(&unit.GetTransform());
  GetTransform().SetLocalPosition(Vec2(0.f));
}

void HingedCombatUnitController::UnHinge() {
  _hingedUnit = nullptr;
  GetTransform().SetParent(_initParent);
}

}  // namespace ingame
