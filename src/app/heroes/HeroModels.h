#pragma once

#include "sdk/Prelude.h"

namespace ingame {
class EquippedHeroItems;
}

namespace app {

class HeroSelectionConfig;
class ItemTypeConfig;

/// The root of a hero's model between levels: it dresses the model.
class EquippedItemsVisualizer final : public Component {
 public:
  /// Shows exactly what the player has equipped.
  void VisuallyEquipHeroItems();
  void VisuallyUnequipAllItems();
  void VisuallyEquipItem(const ItemTypeConfig& item, int rarity, bool showElement);

 private:
  Ref<ingame::EquippedHeroItems> equippedHeroItems;

  FIELDS(Required(equippedHeroItems))
};

/// Keeps the current hero, in the player's equipment, as its only child.
class EquippedCurrentHeroMetagamePlacer final : public Component {
 private:
  void OnEnable() override;
  void OnDisable() override;
  void InstantiateHero();
  void VisuallyEquipHeroItems();

  Ref<EquippedItemsVisualizer> _instance;
};

/// Shows any hero, in its preview items, as its only child.
class HeroMetaGamePlacer final : public Component {
 public:
  void InstantiateHero(const HeroSelectionConfig& config);
};

}  // namespace app
