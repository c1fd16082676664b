#pragma once

#include "sdk/Prelude.h"

namespace engine {
class SpriteRenderer;
}

namespace app {
class ElementConfig;
class ItemClassConfig;
class ItemTypeConfig;
class RarityItemConfig;
}  // namespace app

namespace ingame {

/// The effect round an item of one element.
struct ElementalEffectVisual {
  /// Shows the effect if it is that element's, and hides it otherwise.
  void EnableEffect(std::string_view elementId) const;
  void DisableEffect() const;

  const ElementConfig* elementConfig = nullptr;
  Ref<GameObject> particleEffect;

  FIELDS(elementConfig, particleEffect)
};

/// Where a hero wears the items of one class.
struct ItemClassEquipmentReference {
  void VisuallyEquip(const ItemTypeConfig& itemTypeConfig, int rarity, bool showEffects) const;
  void VisuallyUnequipItem() const;
  void DisableGlows() const;

  const ItemClassConfig* itemClassConfig = nullptr;
  std::vector<Ref<SpriteRenderer>> frontSpriteRenderer;
  std::vector<Ref<SpriteRenderer>> backSpriteRenderer;
  Ref<SpriteRenderer> replacedRenderer;  ///< The hero's own gear, hidden while an item takes its place.
  Ref<GameObject> glowGolden;
  Ref<GameObject> glowPurple;
  std::vector<ElementalEffectVisual> elementalEffectVisuals;

  FIELDS(Required(itemClassConfig), Distinct(frontSpriteRenderer), Distinct(backSpriteRenderer), replacedRenderer,
         glowGolden, glowPurple, Distinct(elementalEffectVisuals, "elementConfig"))
};

/// Shows equipped items on a hero's model.
class EquippedHeroItems final : public Component {
 public:
  void VisuallyEquipItem(const ItemTypeConfig& item, int rarity, bool showElement);
  /// An item at its rarity. One whose item type is not there is left off, and an error logged.
  void VisuallyEquipItem(const RarityItemConfig& item, bool showElement);
  void VisuallyUnequipAllItems();
  const std::vector<ItemClassEquipmentReference>& EquipmentReferences() const { return equipmentReferences; }

 private:
  std::vector<ItemClassEquipmentReference> equipmentReferences;

  FIELDS(Distinct(equipmentReferences, "itemClassConfig"))
};

}  // namespace ingame
