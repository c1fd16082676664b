#pragma once

#include "app/ids/Names.h"
#include "app/services/BaseService.h"
#include "app/units/UnitConfig.h"
#include "sdk/save/SaveService.h"

namespace app {

class HeroConfig;

/// How far the player has brought one building between levels.
struct UnitSaveData : IEncryptedSaveData {
  int level = 0;
  bool isUnlocked = false;

  FIELDS(level, isUnlocked)
};

/// Knows every unit config of the game, and keeps each building's saved level and unlock.
class UnitConfigService final : public BaseService, public IAppService {
 public:
  /// That of the selected hero.
  const app::HeroConfig* HeroConfig() const;
  const std::vector<BuildingName>& BuildingIdList() const { return buildingIdList; }

  const UnitConfig* TryGetUnitConfigById(std::string_view id) const;
  std::vector<const UnitConfig*> TryGetUnitConfigsByCategoryId(std::string_view categoryId) const;
  bool IsUnitIdInCategory(std::string_view unitId, std::string_view categoryId) const;

  template <class T>
  std::vector<const T*> GetAllUnitConfigsOfType() const {
    std::vector<const T*> configs;
    for (const UnitConfig* config : allUnitConfigs) {
      if (const T* typed = dynamic_cast<const T*>(config)) configs.push_back(typed);
    }
    return configs;
  }

  std::vector<std::string> TryGetUnlockedBuildingId() const;

  /// Nothing when no record is stored, or it cannot be read.
  std::optional<UnitSaveData> TryLoadUnitData(const std::string& unitId) const;

  /// A new record is locked and at level 1, and is saved at once.
  UnitSaveData LoadOrCreateUnitData(const std::string& unitId);
  void SaveUnitSaveData(const std::string& unitId, const UnitSaveData& unitSaveData);

  /// False when it was unlocked already.
  bool UnlockUnit(const std::string& unitId);
  void DebugUnlockAllUnits();

  /// Notes the unit ids that the code asks for, so that a respelt or repeated one is told where a config gives it.
  void Check() const override;

 private:
  bool HasCategory(const UnitConfig& config) const;

  std::vector<const UnitConfig*> allUnitConfigs;
  std::vector<BuildingName> buildingIdList;

  FIELDS_WITH(BaseService, Required(allUnitConfigs), Distinct(buildingIdList))
};

}  // namespace app
