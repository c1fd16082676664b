/*
 * Dresses a hero's model in its equipped items, and checks the content for items that could not be
 * drawn. An item is matched by class id to the places on the model; a matching place is first
 * cleared, then given the item's sprites and, if wanted, its glow and elemental effect. The
 * content check goes over the same places beforehand and compares the sides they draw with the
 * pictures that each item type gives.
 */
#include "ingame/units/view/EquippedHeroItems.h"

#include <map>

#include "app/ids/Names.h"
#include "app/items/ItemConfigs.h"
#include "engine/assets/Assets.h"
#include "engine/assets/Documents.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Scenes.h"
#include "sdk/logger/Logger.h"

namespace ingame {
namespace {

constexpr int EpicRarity = 3;
constexpr int LegendaryRarity = 4;

void ShowIfPresent(GameObject* object, bool isShown) {
  if (object) object->SetActive(isShown);
}

}  // namespace

namespace {

// A hero wears an item of a class on the renderers of its model's place for that class: a bow in front, a cape at the
// back. An item type draws there only the picture of the side that the place has: a bow's picture written as its back
// one is drawn by nothing, and the hero holds his own bow. Told at the picture that nothing draws, or at the one that
// a side needs where none is given.
void CheckWornItemsHaveThePicturesTheirPlacesDraw() {
  // The sides drawn for one item class, merged over the places of all heroes found, with the first
  // place's location for use in messages.
  struct Sides {
    bool front = false;
    bool back = false;
    std::string where;
  };
  std::map<std::string, Sides> places;
  for (const EquippedHeroItems* items : Scenes::FindWrittenComponents<EquippedHeroItems>()) {
    for (const ItemClassEquipmentReference& place : items->EquipmentReferences()) {
      if (!place.itemClassConfig) continue;
      Sides& sides = places[place.itemClassConfig->ItemClassId()];
      // A side counts once any hero draws it. If one hero has only a front renderer for a class
      // and another only a back one, both flags are set, and a picture for either side is
      // accepted.
      sides.front |= !place.frontSpriteRenderer.empty();
      sides.back |= !place.backSpriteRenderer.empty();
      if (!sides.where.empty()) continue;
      const JsonPlace* written = PlaceOfValue(&place.itemClassConfig);
      sides.where = written ? Documents::Describe(*written) : Assets::WhereWritten(items->GetGameObject());
    }
  }
  std::vector<std::string> faults;
  const auto describe = [](const void* value, const ItemTypeConfig& item, std::string_view field) {
    const JsonPlace* place = PlaceOfValue(value);
    return place ? Documents::Describe(*place) : fmt::format("{}: {}", Assets::OriginOf(item), field);
  };
  // A class id that two classes give is told at the copy by the names' check: the items of each would be held to the
  // other's place.
  const std::vector<std::string> classes = app::ItemClassKind::Known();
  for (const Asset* asset : Assets::Loaded()) {
    const auto* item = dynamic_cast<const ItemTypeConfig*>(asset);
    // Assets that are not item types, and items of a class that no hero has a place for, both end
    // up at places.end() and are skipped.
    const auto sides = item ? places.find(item->ItemClassId()) : places.end();
    if (sides == places.end() || std::ranges::count(classes, item->ItemClassId()) > 1) continue;
    const std::string& itemClass = item->ItemClassId();
    const std::string& where = sides->second.where;
    // The order of the branches gives an item one fault at most. In a place with only a front, an
    // item with only a back picture is told that the picture is on the wrong side, and not also
    // that the front one is missing.
    if (item->EquippedBackSprite() && !sides->second.back) {
      faults.push_back(
          fmt::format("{}: a hero wears a {} in front ({}), where nothing draws a back picture; give it "
                      "as equippedFrontSprite",
                      describe(&item->EquippedBackSprite(), *item, "equippedBackSprite"), itemClass, where));
    } else if (item->EquippedFrontSprite() && !sides->second.front) {
      faults.push_back(
          fmt::format("{}: a hero wears a {} at the back ({}), where nothing draws a front picture; give "
                      "it as equippedBackSprite",
                      describe(&item->EquippedFrontSprite(), *item, "equippedFrontSprite"), itemClass, where));
    } else if (sides->second.front && !item->EquippedFrontSprite()) {
      faults.push_back(fmt::format("{}: equippedFrontSprite: required, since a hero wears a {} in front ({})",
                                   Assets::OriginOf(*item), itemClass, where));
    } else if (sides->second.back && !sides->second.front && !item->EquippedBackSprite()) {
      // Reached only where no front is drawn: a class drawn on both sides needs just the front
      // picture, and its back may stay empty.
      faults.push_back(fmt::format("{}: equippedBackSprite: required, since a hero wears a {} at the back ({})",
                                   Assets::OriginOf(*item), itemClass, where));
    }
  }
  // The faults are gathered first, so that one run tells of all of them.
  if (!faults.empty()) throw ContentError(fmt::format("{}", fmt::join(faults, "; ")));
}

}  // namespace

REGISTER_CONTENT_CHECK(CheckWornItemsHaveThePicturesTheirPlacesDraw);
REGISTER_TYPE(EquippedHeroItems);

void ElementalEffectVisual::EnableEffect(std::string_view elementId) const {
  ShowIfPresent(particleEffect, elementConfig && elementConfig->ElementId() == elementId);
}

void ElementalEffectVisual::DisableEffect() const { ShowIfPresent(particleEffect, false); }

void ItemClassEquipmentReference::VisuallyEquip(const ItemTypeConfig& itemTypeConfig, int rarity,
                                                bool showEffects) const {
  // Clearing comes first because the early return below leaves glows and effects untouched:
  // without it, those of the item worn before would stay on when showEffects is false.
  VisuallyUnequipItem();
  for (SpriteRenderer* renderer : frontSpriteRenderer) renderer->SetSprite(itemTypeConfig.EquippedFrontSprite());
  for (SpriteRenderer* renderer : backSpriteRenderer) renderer->SetSprite(itemTypeConfig.EquippedBackSprite());
  // The hero's own gear gives way only to a front picture; an item with just a back one, such as a
  // cape, leaves it visible.
  if (replacedRenderer) replacedRenderer->SetEnabled(!itemTypeConfig.EquippedFrontSprite());
  if (!showEffects) return;

  // The rarity must match exactly, so at most one glow is lit, and other rarities have none.
  ShowIfPresent(glowPurple, rarity == EpicRarity);
  ShowIfPresent(glowGolden, rarity == LegendaryRarity);
  for (const ElementalEffectVisual& visual : elementalEffectVisuals) visual.EnableEffect(itemTypeConfig.ElementId());
}

void ItemClassEquipmentReference::VisuallyUnequipItem() const {
  for (SpriteRenderer* renderer : frontSpriteRenderer) renderer->SetSprite(nullptr);
  for (SpriteRenderer* renderer : backSpriteRenderer) renderer->SetSprite(nullptr);
  if (replacedRenderer) replacedRenderer->SetEnabled(true);
  DisableGlows();
  for (const ElementalEffectVisual& visual : elementalEffectVisuals) visual.DisableEffect();
}

void ItemClassEquipmentReference::DisableGlows() const {
  ShowIfPresent(glowGolden, false);
  ShowIfPresent(glowPurple, false);
}

void EquippedHeroItems::VisuallyEquipItem(const ItemTypeConfig& item, int rarity, bool showElement) {
  for (const ItemClassEquipmentReference& reference : equipmentReferences) {
    // An item whose class has no place on this model changes nothing, and the other places keep
    // what they show.
    if (reference.itemClassConfig->ItemClassId() == item.ItemClassId())
      reference.VisuallyEquip(item, rarity, showElement);
  }
}

void EquippedHeroItems::VisuallyEquipItem(const RarityItemConfig& item, bool showElement) {
  const ItemTypeConfig* type = item.ItemTypeConfig();
  // This returns before any place is cleared, so what the hero wore until now stays on.
  if (!type) {
    return Logger::LogError(
        this, fmt::format("The item {} has no item type \"{}\" to be worn", item.Path(), item.ItemTypeId()));
  }
  VisuallyEquipItem(*type, item.RarityValue(), showElement);
}

void EquippedHeroItems::VisuallyUnequipAllItems() {
  for (const ItemClassEquipmentReference& reference : equipmentReferences) reference.VisuallyUnequipItem();
}

}  // namespace ingame
