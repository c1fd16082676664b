#pragma once

#include "app/units/Patches.h"

// The records in which design data travels between the content and authoring tools. The game itself reads none.

namespace app {

/// Where one tower stands in a level.
struct LevelConfigTransferData {
  std::string levelConfigName;
  std::string towerName;
  float xPosition = 0.f;
  float yPosition = 0.f;

  FIELDS(levelConfigName, towerName, xPosition, yPosition)
};

/// The towers of all levels.
struct LevelConfigTransferDataContainer {
  std::vector<LevelConfigTransferData> dataList;

  FIELDS(dataList)
};

/// An item's patches: those it starts with, and those that each further level adds. A patch counts as present when it
/// raises one of the stats that the tools' tables have a column for.
struct UnitConfigPatchData {
  bool HasAttackConfigBasePatch() const { return IsPresent(AttackConfigBasePatch); }
  bool HasMovementBaseConfig() const { return IsPresent(MovementConfigBasePatch); }
  bool HasHealthConfigBasePatch() const { return IsPresent(HealthConfigBasePatch); }
  bool HasAttackConfigAdditivePatch() const { return IsPresent(AttackConfigAdditivePatch); }
  bool HasMovementAdditiveConfig() const { return IsPresent(MovementConfigAdditivePatch); }
  bool HasHealthConfigAdditivePatch() const { return IsPresent(HealthConfigAdditivePatch); }

  std::string ItemName;
  AttackConfigPatch AttackConfigBasePatch;
  MovementConfigPatch MovementConfigBasePatch;
  HealthConfigPatch HealthConfigBasePatch;
  AttackConfigPatch AttackConfigAdditivePatch;
  MovementConfigPatch MovementConfigAdditivePatch;
  HealthConfigPatch HealthConfigAdditivePatch;

 private:
  static bool IsPresent(const AttackConfigPatch& patch) {
    return patch.damageToAdd > 0 || patch.damagePercentageToAdd > 0.f || patch.rangePercentageToAdd > 0.f ||
           patch.cooldownPercentageToReduce > 0.f || patch.critChancePercentToAdd > 0.f ||
           patch.critDamagePercentToAdd > 0.f;
  }

  static bool IsPresent(const MovementConfigPatch& patch) { return patch.movementSpeedPercentToAdd > 0.f; }

  static bool IsPresent(const HealthConfigPatch& patch) {
    return patch.baseHealthAmountToIncrease > 0 || patch.baseHealthPercentageToIncrease > 0.f;
  }

  FIELDS(ItemName, AttackConfigBasePatch, MovementConfigBasePatch, HealthConfigBasePatch, AttackConfigAdditivePatch,
         MovementConfigAdditivePatch, HealthConfigAdditivePatch)
};

/// The patches of all items.
struct PatchDataContainer {
  std::vector<UnitConfigPatchData> dataList;

  FIELDS(dataList)
};

}  // namespace app
