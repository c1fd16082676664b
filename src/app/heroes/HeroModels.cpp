#include "app/heroes/HeroModels.h"

#include "app/heroes/HeroSelectionService.h"
#include "app/items/ItemService.h"
#include "ingame/units/view/EquippedHeroItems.h"

namespace app {
namespace {

EquippedItemsVisualizer& PlaceModel(const HeroSelectionConfig& hero, Transform& parent) {
  DestroyChildren(parent);
  return Instantiate(*hero.MetaGameTemplate(), &parent);
}

}  // namespace

REGISTER_TYPE(EquippedItemsVisualizer, EquippedCurrentHeroMetagamePlacer, HeroMetaGamePlacer);

void EquippedItemsVisualizer::VisuallyEquipHeroItems() {
  VisuallyUnequipAllItems();
  for (const RarityItemConfig* item : AppServiceField<ItemService>()->GetAllEquipedRarityItemConfigs()) {
    equippedHeroItems->VisuallyEquipItem(*item, true);
  }
}

void EquippedItemsVisualizer::VisuallyUnequipAllItems() { equippedHeroItems->VisuallyUnequipAllItems(); }

void EquippedItemsVisualizer::VisuallyEquipItem(const ItemTypeConfig& item, int rarity, bool showElement) {
  equippedHeroItems->VisuallyEquipItem(item, rarity, showElement);
}

void EquippedCurrentHeroMetagamePlacer::OnEnable() {
  InstantiateHero();
  EventBus<HeroSelectionChangeEvent>::Register({this, &EquippedCurrentHeroMetagamePlacer::InstantiateHero});
  EventBus<EquipedItemsChangedEvent>::Register({this, &EquippedCurrentHeroMetagamePlacer::VisuallyEquipHeroItems});
}

void EquippedCurrentHeroMetagamePlacer::OnDisable() {
  EventBus<HeroSelectionChangeEvent>::Deregister({this, &EquippedCurrentHeroMetagamePlacer::InstantiateHero});
  EventBus<EquipedItemsChangedEvent>::Deregister({this, &EquippedCurrentHeroMetagamePlacer::VisuallyEquipHeroItems});
}

void EquippedCurrentHeroMetagamePlacer::InstantiateHero() {
  _instance = &PlaceModel(*HeroSelectionExtension::GetCurrentHeroSelection(), GetTransform());
  VisuallyEquipHeroItems();
}

void EquippedCurrentHeroMetagamePlacer::VisuallyEquipHeroItems() {
  if (_instance) _instance->VisuallyEquipHeroItems();
}

void HeroMetaGamePlacer::InstantiateHero(const HeroSelectionConfig& config) {
  EquippedItemsVisualizer& model = PlaceModel(config, GetTransform());
  model.VisuallyUnequipAllItems();
  for (const ItemTypeConfig* item : config.VisualItems()) model.VisuallyEquipItem(*item, 0, true);
}

}  // namespace app
