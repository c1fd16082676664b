/*
 * Conditions on units, equipped items and the hero that decide whether a wave reward may be
 * offered. WaveRewardConfig::CheckPrerequisites asks them and drops the reward if one refuses.
 * They hold only their settings and ask the services afresh on each call, so the answer can differ
 * from one screen to the next.
 */
#include "app/ids/IdContainer.h"
#include "app/items/ItemService.h"
#include "app/units/HeroConfig.h"
#include "app/units/UnitConfigService.h"
#include "ingame/runes/UnitRuneSlot.h"
#include "ingame/units/UnitController.h"
#include "ingame/units/UnitHealthController.h"
#include "ingame/units/UnitService.h"
#include "ingame/wave_rewards/WaveRewardConfig.h"
#include "sdk/extensions/Collections.h"

namespace ingame {
namespace {

// Only active units count. Without one the answer is false, so both conditions built on this
// refuse when the category has no active unit.
bool AnyUnitOf(std::string_view categoryId, auto predicate) {
  UnitList units;
  InGameServiceField<UnitService>()->GetActiveUnitsWithCategoryId(categoryId, units);
  return std::ranges::any_of(units, predicate);
}

// False when nothing is equipped, so the conditions that avoid items or elements then allow the
// reward.
bool AnyEquipedItem(auto predicate) {
  return std::ranges::any_of(AppServiceField<ItemService>()->GetAllEquipedRarityItemConfigs(), predicate);
}

}  // namespace

/// Some tower has no rune yet.
class AnyTowerHasEmptyRuneSlot final : public ICustomPrerequisite {
  bool CanOffer() const override {
    return AnyUnitOf(IdContainer::UnitCategory::Tower, [](const UnitController* tower) {
      // A tower without a slot doesn't count, and the null check must come before the slot is
      // read.
      return tower->UnitRuneSlot() && !tower->UnitRuneSlot()->EquipedRune();
    });
  }
};

/// No equipped item has one of these elements.
class AvoidEquipedElement final : public ICustomPrerequisite {
  bool CanOffer() const override {
    return !AnyEquipedItem([this](const RarityItemConfig* item) {
      return Contains(elementsToAvoid, item->ItemTypeConfig()->ElementId());
    });
  }

  std::vector<app::ElementName> elementsToAvoid;

  FIELDS(elementsToAvoid)
};

/// None of these items is equipped.
class AvoidEquipedItem final : public ICustomPrerequisite {
  bool CanOffer() const override {
    return !AnyEquipedItem([this](const RarityItemConfig* item) { return Contains(itemsToAvoid, item); });
  }

  std::vector<const RarityItemConfig*> itemsToAvoid;

  FIELDS(itemsToAvoid)
};

/// The hero is none of these.
class AvoidHero final : public ICustomPrerequisite {
  bool CanOffer() const override {
    return !Contains(heroesToAvoid, AppServiceField<UnitConfigService>()->HeroConfig());
  }

  std::vector<const HeroConfig*> heroesToAvoid;

  FIELDS(heroesToAvoid)
};

/// Some unit of the category is at or below that share of its health.
class UnitCategoryHealthIsLow final : public ICustomPrerequisite {
  bool CanOffer() const override {
    return AnyUnitOf(categoryId, [this](const UnitController* unit) {
      // The bound counts: at the default of 85, a unit at 85 percent qualifies and one at 86
      // doesn't.
      return unit->HealthController().CurrentHealthPercent() <= healthPercent;
    });
  }

  std::string categoryId;
  float healthPercent = 85.f;

  FIELDS(categoryId, Within(healthPercent, 0, 100))
};

REGISTER_TYPE(AnyTowerHasEmptyRuneSlot, AvoidEquipedElement, AvoidEquipedItem, AvoidHero, UnitCategoryHealthIsLow);

}  // namespace ingame
