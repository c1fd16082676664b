#include "ingame/units/view/EquippedHeroItems.h"

#include "app/items/ItemConfigs.h"
#include "engine/render/SpriteRenderer.h"
#include "sdk/logger/Logger.h"

namespace ingame {
namespace {

constexpr int EpicRarity = 3;
constexpr int LegendaryRarity = 4;

void ShowIfPresent(GameObject* object, bool isShown) {
  if (object) object->SetActive(isShown);
}

}  // namespace

REGISTER_TYPE(EquippedHeroItems);

void ElementalEffectVisual::EnableEffect(std::string_view elementId) const {
  ShowIfPresent(particleEffect, elementConfig && elementConfig->ElementId() == elementId);
}

void ElementalEffectVisual::DisableEffect() const { ShowIfPresent(particleEffect, false); }

void ItemClassEquipmentReference::VisuallyEquip(const ItemTypeConfig& itemTypeConfig, int rarity,
                                                bool showEffects) const {
  VisuallyUnequipItem();
  for (SpriteRenderer* renderer : frontSpriteRenderer) renderer->SetSprite(itemTypeConfig.EquippedFrontSprite());
  for (SpriteRenderer* renderer : backSpriteRenderer) renderer->SetSprite(itemTypeConfig.EquippedBackSprite());
  if (replacedRenderer) replacedRenderer->SetEnabled(!itemTypeConfig.EquippedFrontSprite());
  if (!showEffects) return;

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
    if (reference.itemClassConfig->ItemClassId() == item.ItemClassId())
      reference.VisuallyEquip(item, rarity, showElement);
  }
}

void EquippedHeroItems::VisuallyEquipItem(const RarityItemConfig& item, bool showElement) {
  const ItemTypeConfig* type = item.ItemTypeConfig();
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
