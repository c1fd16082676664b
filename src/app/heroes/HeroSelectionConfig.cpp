/*
 * Answers for one hero from its fields and its save record. The unlock record and the shop offer
 * share one key, the unit id, which comes from the linked unit config. Changing that id would
 * therefore part a player from a saved unlock.
 */
#include "app/heroes/HeroSelectionConfig.h"

#include "app/heroes/HeroModels.h"
#include "app/ids/IdContainer.h"
#include "app/ids/ValueContainers.h"
#include "app/items/ItemConfigs.h"
#include "app/shop/Requests.h"
#include "app/units/HeroConfig.h"
#include "sdk/logger/Logger.h"
#include "sdk/save/SaveService.h"

namespace app {
namespace {

/// Whether a hero has been unlocked.
struct HeroUnlockSaveData : IEncryptedSaveData {
  bool unlocked = false;

  FIELDS(unlocked)
};

}  // namespace

REGISTER_TYPE(HeroSelectionConfig);
// The hero placers, which stand in the menus, show a hero there in this look.
SHOWN_WHERE_RUNS(IMetaGameService, HeroSelectionConfig, metaGameTemplate, EquippedItemsVisualizer);

std::string HeroSelectionConfig::UnitId() const { return heroConfig ? heroConfig->UnitId() : ""; }

EquippedItemsVisualizer* HeroSelectionConfig::MetaGameTemplate() const { return metaGameTemplate; }

OfferRequestData HeroSelectionConfig::OfferRequestData() const {
  return {IdContainer::Shop::Category::Heroes, UnitId()};
}

bool HeroSelectionConfig::IsUnlocked() const {
  // A hero that needs no unlocking answers before the save is read.
  if (!needsUnlocking) return true;
  return SaveService::LoadOrCreate<HeroUnlockSaveData>(SafeSaveDataContext::HeroSelection, UnitId()).unlocked;
}

// Writes the record only; it neither selects the hero nor raises an event. A hero that needs no
// unlocking also gives false.
bool HeroSelectionConfig::TryUnlock() const {
  if (IsUnlocked()) {
    Logger::LogWarning(this, "Is Already Unlocked");
    return false;
  }

  SaveService::Save(SafeSaveDataContext::HeroSelection, UnitId(), HeroUnlockSaveData{.unlocked = true});
  return true;
}

}  // namespace app
