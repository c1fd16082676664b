/*
 * Builds the tile for a gain: the kind in GainTileData selects a GainTileConfig, whose template is
 * instantiated and whose mapper turns the id into pictures. The mappers return a TileData, which
 * the tile then applies to its images and text. An id that finds nothing still yields the amount.
 * InstantiateTile goes through SetUpTile, so new and reused tiles are filled in the same way.
 */
#include "app/gain_tiles/GainableVisualService.h"

#include "app/items/ItemConfigs.h"
#include "app/items/ItemService.h"
#include "app/wallet/WalletExtensions.h"

namespace app {
namespace tile_mappers {

/// The template brings its own pictures.
class AmountMapper final : public IGainedDataToTileDataMapper {
  TileData Map(const GainTileData& data) const override { return {.Amount = data.Amount}; }
};

/// A currency shown by its card picture.
class SingleImageCurrency final : public IGainedDataToTileDataMapper {
  TileData Map(const GainTileData& data) const override {
    const BaseCurrency* currency = WalletExtensions::TryGetCurrency(data.ID);
    // Without pictures the template's own stay, and the tile keeps an empty ID.
    if (!currency) return {.Amount = data.Amount};
    return {nullptr, currency->CardImage(), data.Amount, data.ID};
  }
};

/// A currency shown by its icon over its background.
class CompoundImageCurrency final : public IGainedDataToTileDataMapper {
  TileData Map(const GainTileData& data) const override {
    const BaseCurrency* currency = WalletExtensions::TryGetCurrency(data.ID);
    if (!currency) return {.Amount = data.Amount};
    return {currency->Icon(), currency->Background(), data.Amount, data.ID};
  }
};

// A missing config gives null pictures, so the template's stay, while the amount and the id are
// still set.
static TileData ItemTile(const RarityItemConfig* item, int amount, std::string id) {
  return {item ? item->ForeGround() : nullptr, item ? item->Background() : nullptr, amount, std::move(id)};
}

/// An item type at a rarity, by its config's id.
class ItemType final : public IGainedDataToTileDataMapper {
  TileData Map(const GainTileData& data) const override {
    return ItemTile(AppServiceField<ItemService>()->TryGetRarityItemConfig(data.ID), data.Amount, "");
  }
};

/// An owned item, by its GUID.
class ItemInstance final : public IGainedDataToTileDataMapper {
  TileData Map(const GainTileData& data) const override {
    // The GUID travels on in the tile's ID, because GainedItemCaption looks the item up by it
    // again.
    return ItemTile(AppServiceField<ItemService>()->TryGetRarityItemConfigByGuid(data.ID), data.Amount, data.ID);
  }
};

REGISTER_TYPE(AmountMapper, SingleImageCurrency, CompoundImageCurrency, ItemType, ItemInstance);

}  // namespace tile_mappers

REGISTER_TYPE(GainTileConfig, GainableVisualService);

GainedTileController& GainableVisualService::InstantiateTile(const GainTileData& data, Transform& parent, float scale,
                                                             Vec2 position) const {
  const GainTileConfig* config = FindConfig(data.GainedWindowElementType);
  // Tested before anything is instantiated, so a kind without a config throws without leaving a
  // half-made tile under the parent.
  if (!config) throw std::out_of_range("No tile shows a gain of the kind " + EnumName(data.GainedWindowElementType));

  GainedTileController& tile = Instantiate(config->Template(), &parent);
  tile.GetTransform().SetLocalScale(scale);
  tile.GetTransform().SetLocalPosition(position);
  // SetUpTile returns null just when no config is found, and that case has thrown above.
  return *SetUpTile(tile, data);
}

GainedTileController* GainableVisualService::SetUpTile(GainedTileController& tile, const GainTileData& data) const {
  const GainTileConfig* config = FindConfig(data.GainedWindowElementType);
  if (!config) return nullptr;
  // The data goes in before the tile is activated, since GainedItemCaption reads it in OnEnable.
  tile.ShowGainedTile(config->DataMapper().Map(data));
  tile.SetActive(true);
  return &tile;
}

void GainableVisualService::Check() const {
  // Finds a kind without a config while the content is checked; otherwise it would show up as a
  // throw in InstantiateTile, once such a gain is shown.
  for (const auto type : EnumValues<GainedWindowElementType>()) {
    if (!FindConfig(type)) throw ContentError("gainedTileConfigs: no tile config is of the kind " + EnumName(type));
  }
}

const GainTileConfig* GainableVisualService::FindConfig(GainedWindowElementType type) const {
  // The search runs from the back, so the last config would win if several were of one kind.
  for (const GainTileConfig* config : gainedTileConfigs | std::views::reverse) {
    if (config->WindowElementType() == type) return config;
  }
  return nullptr;
}

GainedTileController& GainableVisualExtensions::InstantiateGainAble(const GainTileData& data, GameObject& parent,
                                                                    float scale, Vec2 position) {
  return AppServiceField<GainableVisualService>()->InstantiateTile(data, parent.GetTransform(), scale, position);
}

}  // namespace app
