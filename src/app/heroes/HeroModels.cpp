#include "app/heroes/HeroModels.h"

#include "app/heroes/HeroSelectionService.h"
#include "app/items/ItemService.h"
#include "engine/assets/Documents.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/TreeLoader.h"
#include "ingame/units/view/EquippedHeroItems.h"

namespace app {
namespace {

EquippedItemsVisualizer& PlaceModel(const HeroSelectionConfig& hero, Transform& parent) {
  DestroyChildren(parent);
  return Instantiate(*hero.MetaGameTemplate(), &parent);
}

/// What places a hero's model, at an object or below it; or null.
const Component* PlacerIn(const GameObject& object) {
  if (const auto found = object.GetComponentsInChildren<EquippedCurrentHeroMetagamePlacer>(true); !found.empty())
    return found.front();
  const auto found = object.GetComponentsInChildren<HeroMetaGamePlacer>(true);
  return found.empty() ? nullptr : found.front();
}

// A model that holds what places a hero's model, as a glow made to extend the hero window, would place itself again
// and again as it is shown: the game stops there. It is refused before, at the "extends" that brought the placer in
// where one is to blame.
void CheckModelsPlaceNoModel() {
  for (const EquippedItemsVisualizer* model : Scenes::FindWrittenComponents<EquippedItemsVisualizer>()) {
    const Component* placer = PlacerIn(model->GetGameObject());
    if (!placer) continue;
    const std::string& root = model->GetGameObject().Path();
    const std::string& at = placer->GetGameObject().Path();
    const std::string fault = fmt::format(
        "{} places a hero's model inside this one, which would place it again and again; a model holds no such part",
        at.size() > root.size() ? at.substr(root.size() + 1) : std::string("."));
    // The nearest object on the way up that was made of a template of another kind brought the placer in: a template
    // that it names took that kind through its own "extends", or else the object took the template for another.
    for (const Transform* at = &placer->GetTransform(); at && at != &model->GetTransform(); at = at->Parent()) {
      TreeLoader::ThrowIfMadeOfAnotherKind(
          at->GetGameObject(), [](GameObject& restored) { return PlacerIn(restored) == nullptr; }, fault);
    }
    // Else where the placer was written.
    if (const JsonPlace* place = TreeLoader::WhereComponentWritten(*placer))
      throw LocatedError(Documents::Describe(*place), fault);
    throw ContentError(fmt::format("{}: {}", root, fault));
  }
}

}  // namespace

REGISTER_CONTENT_CHECK(CheckModelsPlaceNoModel);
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
