#pragma once

#include "app/services/ServiceField.h"
#include "app/units/UnitConfig.h"

namespace app {
class ItemService;
class UnitConfigService;
class UpgradeService;
}  // namespace app

namespace ingame {

/// Brings what the player has earned between levels to one unit.
class IUnitPatchHandler {
 public:
  virtual ~IUnitPatchHandler() = default;

  /// Runs the level aspects, once for the unit's object. The holder must outlive the handler's use.
  virtual void Initialize(const ConfigInstance<UnitConfig>& unitConfig) = 0;

  /// Patches the fresh config of a new life.
  virtual void ApplyMetaGamePatches() = 0;
};

/// Gives a unit the effects of the equipped items that address its category.
class UnitMetaGamePatchHandler : public IUnitPatchHandler {
 public:
  void Initialize(const ConfigInstance<UnitConfig>& unitConfig) override;
  void ApplyMetaGamePatches() override;

 protected:
  virtual std::vector<UnitAspectModification> GatherMetaGameAspects();
  const UnitConfig& BaseConfig() const { return *_unitConfig->BaseConfig(); }

 private:
  const ConfigInstance<UnitConfig>* _unitConfig = nullptr;
  AppServiceField<ItemService> _itemService;
};

/// Adds the upgrades bought for the building, which are kept under its chain's first level.
class BuildingMetaGamePatchHandler final : public UnitMetaGamePatchHandler {
 private:
  std::vector<UnitAspectModification> GatherMetaGameAspects() override;

  AppServiceField<UnitConfigService> _unitConfigService;
  AppServiceField<UpgradeService> _upgradeService;
};

}  // namespace ingame
