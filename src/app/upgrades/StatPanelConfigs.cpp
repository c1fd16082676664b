#include "app/upgrades/StatPanelConfigs.h"

#include <cmath>
#include <map>
#include <ranges>

#include "app/units/UnitConfig.h"
#include "engine/assets/Documents.h"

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

namespace {

std::string ClassOf(const BaseStatPanelConfig& config) { return TypeName(typeid(config)); }

std::string TitleOf(const BaseStatPanelConfig& config) {
  return config.StatTitle().Table() + "/" + config.StatTitle().Key();
}

/// Of two configs that read one stat under two titles, or two stats under one, the one whose name says less of what it
/// reads and of its title was changed (of equals, the later); of its class and its title, the one that its name says
/// less, where that is written: "health" made to read the damage is told at its "type".
void RefuseClash(const BaseStatPanelConfig& first, const BaseStatPanelConfig& second) {
  const auto classSays = [](const BaseStatPanelConfig& config) {
    return HowWellNameSays(config.Name(), ClassOf(config));
  };
  const auto titleSays = [](const BaseStatPanelConfig& config) {
    return HowWellNameSays(config.Name(), config.StatTitle().Key());
  };
  const bool blamesFirst = classSays(first) + titleSays(first) < classSays(second) + titleSays(second);
  const BaseStatPanelConfig& changed = blamesFirst ? first : second;
  const BaseStatPanelConfig& other = blamesFirst ? second : first;
  const std::string message = fmt::format(
      "this config reads {} and titles it {}, where {} reads {} and titles it {}; each stat has its own "
      "title, which tells the player what the number is",
      ClassOf(changed), TitleOf(changed), other.Name(), ClassOf(other), TitleOf(other));
  if (classSays(changed) < titleSays(changed)) Assets::RefuseClass(changed, message);
  Assets::RefuseValue(&changed.StatTitle(), changed, "statTitle", message);
}

/// A stat panel config's class is the stat that it reads, and its title tells the player which: the configs of one
/// class give it one title, and no two classes share one.
void CheckOneTitleForEachStat() {
  std::map<std::string, const BaseStatPanelConfig*> firstOfClass;
  std::map<std::string, const BaseStatPanelConfig*> firstWithTitle;
  // One for each place, where two clashes blame the same.
  std::map<std::string, std::string> faults;
  for (const Asset* asset : Assets::Loaded()) {
    const auto* config = dynamic_cast<const BaseStatPanelConfig*>(asset);
    if (!config || &config->Original() != config) continue;
    const BaseStatPanelConfig* ofClass = firstOfClass.try_emplace(ClassOf(*config), config).first->second;
    const BaseStatPanelConfig* withTitle = firstWithTitle.try_emplace(TitleOf(*config), config).first->second;
    try {
      if (TitleOf(*ofClass) != TitleOf(*config)) RefuseClash(*ofClass, *config);
      if (ClassOf(*withTitle) != ClassOf(*config)) RefuseClash(*withTitle, *config);
    } catch (const LocatedError& error) {
      faults.try_emplace(error.place.empty() ? error.what() : error.place, error.what());
    }
  }
  if (!faults.empty()) throw LocatedError(fmt::format("{}", fmt::join(std::views::values(faults), "; ")));
}

}  // namespace

REGISTER_CONTENT_CHECK(CheckOneTitleForEachStat);
REGISTER_TYPE(StatPanelConfigDamage, StatPanelConfigHealth, StatPanelConfigDamagePercent, StatPanelConfigAttackSpeed,
              StatPanelConfigAreaDamage);

}  // namespace app
