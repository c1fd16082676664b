#pragma once

#include "sdk/Prelude.h"

namespace ingame {

class UnitController;

/// One hit on its way from an attacker to a target. An area hit hands the same record to all it reaches.
struct DamageData {
  DamageData() = default;

  /// A colour that is all zeros means white.
  DamageData(int damage, bool isCrit, Ref<UnitController> attackerUnit, Color color = Color::White)
      : damage(damage), isCrit(isCrit), attackerUnit(attackerUnit), color(IsBlank(color) ? Color::White : color) {}

  bool operator==(const DamageData& other) const {
    return damage == other.damage && isCrit == other.isCrit &&
           attackerUnit.GetHandle() == other.attackerUnit.GetHandle() && color == other.color;
  }

  int damage = 0;
  bool isCrit = false;

  /// May have died since.
  Ref<UnitController> attackerUnit;

  /// What the target blinks in.
  Color color;

 private:
  static bool IsBlank(Color c) { return c.r * c.r + c.g * c.g + c.b * c.b + c.a * c.a < 1e-10f; }
};

}  // namespace ingame
