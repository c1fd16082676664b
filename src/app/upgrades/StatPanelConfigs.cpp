#include "app/upgrades/StatPanelConfigs.h"

#include <cmath>

#include "app/units/UnitConfig.h"

namespace app {

/// All the damage, or only what the patches add.
class StatPanelConfigDamage final : public BaseStatPanelConfig {
  int GetStatValue(const UnitConfig& unit) const override {
    return unit.CurrentDamage() - (includeBaseValue ? 0 : unit.BaseDamage());
  }

  bool includeBaseValue = false;

  FIELDS_WITH(BaseStatPanelConfig, includeBaseValue)
};

/// All the health, or only what the patches add.
class StatPanelConfigHealth final : public BaseStatPanelConfig {
  int GetStatValue(const UnitConfig& unit) const override {
    return unit.MaxHealth() - (includeBaseValue ? 0 : unit.BaseHealth());
  }

  bool includeBaseValue = false;

  FIELDS_WITH(BaseStatPanelConfig, includeBaseValue)
};

/// The damage bonus in per cent, rounded up.
class StatPanelConfigDamagePercent final : public BaseStatPanelConfig {
  int GetStatValue(const UnitConfig& unit) const override { return CeilToInt(unit.DamageBonusPercent() * 100.f); }
};

/// The whole seconds between two attacks; a half goes to the even neighbour.
class StatPanelConfigAttackSpeed final : public BaseStatPanelConfig {
  int GetStatValue(const UnitConfig& unit) const override {
    return static_cast<int>(std::nearbyint(unit.CurrentCooldown()));
  }
};

/// Says only that the attack hits an area.
class StatPanelConfigAreaDamage final : public BaseStatPanelConfig {
  int GetStatValue(const UnitConfig&) const override { return 1; }
};

REGISTER_TYPE(StatPanelConfigDamage, StatPanelConfigHealth, StatPanelConfigDamagePercent, StatPanelConfigAttackSpeed,
              StatPanelConfigAreaDamage);

}  // namespace app
