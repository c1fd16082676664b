#pragma once

#include "app/items/Events.h"
#include "app/services/ServiceField.h"
#include "app/upgrades/Events.h"

namespace app {

class ItemService;
class SoundService;
class UnitConfigService;
class UpgradeService;

/// Pays for a requested level-up and carries it out. Every manager hears every request, and answers those whose id
/// has its kind of record. The buttons see to it that nothing is requested at the maximum level.
class BaseMetaGameUpgradeManager : public Component {
 protected:
  void OnEnable() override;
  void OnDisable() override;

  /// Nothing for an id that is another manager's.
  virtual std::optional<int> TryGetSavedLevel(const std::string& id) const = 0;
  virtual void DoLevelUp(const std::string& id) = 0;

  AppServiceField<UpgradeService> _upgradeService;
  AppServiceField<SoundService> _soundService;

 private:
  void OnMetagameUpgradeRequest(const MetaGameUpgradeRequestEvent& request);
};

/// Levels items up, and sets recycled ones back.
class MetaGameItemUpgradeManager final : public BaseMetaGameUpgradeManager {
  void OnEnable() override;
  void OnDisable() override;
  std::optional<int> TryGetSavedLevel(const std::string& guid) const override;
  void DoLevelUp(const std::string& guid) override;
  void OnItemRecycleRequest(const ItemRecycleRequestEvent& request);

  AppServiceField<ItemService> _itemService;
};

/// Levels buildings up.
class MetagameUnitUpgradeManager final : public BaseMetaGameUpgradeManager {
  std::optional<int> TryGetSavedLevel(const std::string& unitId) const override;
  void DoLevelUp(const std::string& unitId) override;

  AppServiceField<UnitConfigService> _unitConfigService;
};

}  // namespace app
