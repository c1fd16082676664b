#pragma once

#include "engine/render/Sprite.h"
#include "engine/text/Localization.h"
#include "sdk/Prelude.h"

namespace app {

class EquippedItemsVisualizer;
class HeroConfig;
class ItemTypeConfig;
struct OfferRequestData;

/// A hero that the player can choose, and how it is shown between levels. Its identity is its unit id.
class HeroSelectionConfig final : public Asset {
 public:
  std::string UnitId() const;
  const Sprite* CardImage() const { return cardImage; }
  const LocalizedString& Title() const { return title; }
  const LocalizedString& Description() const { return description; }

  /// What it wears in previews.
  const std::vector<const ItemTypeConfig*>& VisualItems() const { return visualItems; }
  const app::HeroConfig* HeroConfig() const { return heroConfig; }
  const app::HeroConfig* const& HeroConfigField() const { return heroConfig; }
  EquippedItemsVisualizer* MetaGameTemplate() const;

  /// Its offer in the shop's category "Heroes".
  app::OfferRequestData OfferRequestData() const;

  bool IsUnlocked() const;
  bool NeedsUnlocking() const { return needsUnlocking; }
  const bool& NeedsUnlockingField() const { return needsUnlocking; }

  /// False, with a warning, when it was unlocked already.
  bool TryUnlock() const;

 private:
  const Sprite* cardImage = nullptr;
  LocalizedString title;
  LocalizedString description;
  std::vector<const ItemTypeConfig*> visualItems;
  bool needsUnlocking = false;
  const app::HeroConfig* heroConfig = nullptr;
  Ref<EquippedItemsVisualizer> metaGameTemplate;

  FIELDS(cardImage, Required(title), description, visualItems, needsUnlocking, Required(heroConfig), metaGameTemplate)
};

}  // namespace app
