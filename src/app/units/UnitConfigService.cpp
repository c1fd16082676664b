/*
 * Answers lookups over the service's list of unit configs by walking it from the front, and keeps
 * one saved record of level and unlock per unit id. Reads of a record go through TryLoadUnitData,
 * which corrects the level, and writes go through SaveUnitSaveData, both under the same save
 * context. The kind classes further down list the ids and categories that count as known; they
 * load the config assets themselves or use a fixed list, so they need no service instance.
 */
#include "app/units/UnitConfigService.h"

#include "app/heroes/HeroSelectionService.h"
#include "app/ids/IdContainer.h"
#include "app/ids/Names.h"
#include "app/ids/ValueContainers.h"
#include "app/units/BuildingConfigs.h"
#include "app/upgrades/IUpgradable.h"
#include "ingame/runes/UnitRuneSlot.h"
#include "ingame/units/UnitController.h"
#include "sdk/logger/Logger.h"

namespace app {

REGISTER_TYPE(UnitConfigService);

const HeroConfig* UnitConfigService::HeroConfig() const {
  return HeroSelectionExtension::GetCurrentHeroSelection()->HeroConfig();
}

// The first config with the id wins, and null entries are passed over. An unknown id gives null,
// so callers must test the result.
const UnitConfig* UnitConfigService::TryGetUnitConfigById(std::string_view id) const {
  for (const UnitConfig* config : allUnitConfigs) {
    if (config && config->UnitId() == id) return config;
  }
  return nullptr;
}

std::vector<const UnitConfig*> UnitConfigService::TryGetUnitConfigsByCategoryId(std::string_view categoryId) const {
  std::vector<const UnitConfig*> configs;
  for (const UnitConfig* config : allUnitConfigs) {
    if (!config) {
      Logger::LogWarning(this, fmt::format("Unit is Null in Category : {}", categoryId));
    } else if (HasCategory(*config) && config->UnitCategoryId() == categoryId) {
      configs.push_back(config);
    }
  }
  return configs;
}

// The first config that has both this id and a category decides the answer. An unknown id, or one
// whose configs all lack a category, gives false.
bool UnitConfigService::IsUnitIdInCategory(std::string_view unitId, std::string_view categoryId) const {
  for (const UnitConfig* config : allUnitConfigs) {
    if (config && HasCategory(*config) && config->UnitId() == unitId) return config->UnitCategoryId() == categoryId;
  }
  return false;
}

// Logs a warning as a side effect, so a config without a category is reported again on each lookup
// that reaches it.
bool UnitConfigService::HasCategory(const UnitConfig& config) const {
  if (!config.UnitCategoryId().empty()) return true;
  Logger::LogWarning(this, fmt::format("Unit {} has no category set.", config.UnitId()));
  return false;
}

// Only reads: a building without a stored record counts as locked, and no record is made for it.
std::vector<std::string> UnitConfigService::TryGetUnlockedBuildingId() const {
  std::vector<std::string> ids;
  for (const BuildingConfig* building : GetAllUnitConfigsOfType<BuildingConfig>()) {
    const auto data = TryLoadUnitData(building->UnitId());
    if (data && data->isUnlocked) ids.push_back(building->UnitId());
  }
  return ids;
}

std::optional<UnitSaveData> UnitConfigService::TryLoadUnitData(const std::string& unitId) const {
  std::optional<UnitSaveData> data = SaveService::TryLoad<UnitSaveData>(SafeSaveDataContext::UpgradableUnits, unitId);
  // The correction touches the returned copy only; the stored record keeps its level until someone
  // saves.
  if (data) data->level = CredibleLevel(data->level);
  return data;
}

UnitSaveData UnitConfigService::LoadOrCreateUnitData(const std::string& unitId) {
  // A record that cannot be read looks the same as a missing one here, so the new record below
  // takes its place.
  if (const auto stored = TryLoadUnitData(unitId)) return *stored;

  const UnitSaveData created{.level = 1};
  SaveUnitSaveData(unitId, created);
  return created;
}

void UnitConfigService::SaveUnitSaveData(const std::string& unitId, const UnitSaveData& unitSaveData) {
  SaveService::Save(SafeSaveDataContext::UpgradableUnits, unitId, unitSaveData);
}

// A unit with no record is saved twice, first locked at level 1 and then unlocked. One already
// unlocked is not written again.
bool UnitConfigService::UnlockUnit(const std::string& unitId) {
  UnitSaveData data = LoadOrCreateUnitData(unitId);
  if (data.isUnlocked) return false;

  data.isUnlocked = true;
  SaveUnitSaveData(unitId, data);
  return true;
}

void UnitConfigService::DebugUnlockAllUnits() {
  for (const BuildingConfig* building : GetAllUnitConfigsOfType<BuildingConfig>()) UnlockUnit(building->UnitId());
}

std::vector<std::string> UnitKind::Known() {
  std::vector<std::string> ids;
  for (const UnitConfig* config : Assets::LoadAll<UnitConfig>("config/units")) ids.push_back(config->UnitId());
  return ids;
}

std::string UnitKind::WhatIs(const std::string& id) {
  for (const UnitConfig* config : Assets::LoadAll<UnitConfig>("config/units")) {
    // The category comes from the config's class, not from its authored field.
    if (config->UnitId() == id) return fmt::format("the unit id of a {} ({})", config->TakenCategory(), config->Path());
  }
  return {};
}

std::vector<std::string> BuildingKind::Known() {
  std::vector<std::string> ids;
  for (const BuildingConfig* config : Assets::LoadAll<BuildingConfig>("config/units")) ids.push_back(config->UnitId());
  return ids;
}

std::vector<std::string> UnitCategoryKind::Known() {
  using namespace IdContainer::UnitCategory;
  return {Tower, Hero, Monster, TownHouse, RoadBlock, WoodMill, Trap, Pet, HingedCombatUnit};
}

std::vector<std::string> PlayerCategoryKind::Known() {
  // Built from the full list, so a category added there appears here too: nine entries become
  // eight.
  std::vector<std::string> ids = UnitCategoryKind::Known();
  std::erase(ids, IdContainer::UnitCategory::Monster);
  return ids;
}

std::vector<std::string> StandingCategoryKind::Known() {
  std::vector<std::string> ids;
  for (const UnitConfig* config : Assets::LoadAll<UnitConfig>("config/units/buildings")) {
    // Several configs may share a category: three towers of one category add a single entry.
    if (std::ranges::find(ids, config->UnitCategoryId()) == ids.end()) ids.push_back(config->UnitCategoryId());
  }
  return ids;
}

// The wording holds only for a category that Known() does not list, since this search does not
// itself exclude buildings.
std::string StandingCategoryKind::Whose(const std::string& id) {
  for (const UnitConfig* config : Assets::LoadAll<UnitConfig>("config/units")) {
    if (config->UnitCategoryId() == id)
      return fmt::format("the unit category of {}, which is no building", config->Path());
  }
  return {};
}

std::vector<std::string> BuildingCategoryKind::Known() {
  // A rune goes only into a slot, which the town house, the walls and the traps lack.
  std::vector<std::string> ids;
  for (const UnitConfig* config : Assets::LoadAll<UnitConfig>("config/units/buildings")) {
    const ingame::UnitController* unit = config->Template();
    // One config with a slot is enough to admit its category, even if others of that category have
    // none.
    if (!unit || !unit->GetGameObject().GetComponentInChildren<ingame::UnitRuneSlot>(true)) continue;
    if (std::ranges::find(ids, config->UnitCategoryId()) == ids.end()) ids.push_back(config->UnitCategoryId());
  }
  return ids;
}

}  // namespace app
