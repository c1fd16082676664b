#pragma once

#include "app/gain_tiles/GainedTileController.h"
#include "app/services/ServiceField.h"

namespace app {

/// Finds the pictures for one kind of tile.
class IGainedDataToTileDataMapper : public Object {
 public:
  virtual TileData Map(const GainTileData& data) const = 0;
};

/// The template and the mapper of one kind of tile.
class GainTileConfig final : public Asset {
 public:
  GainedWindowElementType WindowElementType() const { return gainedWindowElementType; }
  const GainedTileController& Template() const { return *tileTemplate; }
  const IGainedDataToTileDataMapper& DataMapper() const { return *dataMapper; }

 private:
  GainedWindowElementType gainedWindowElementType = GainedWindowElementType::BaseCurrency;
  Ref<GainedTileController> tileTemplate;
  std::shared_ptr<IGainedDataToTileDataMapper> dataMapper;

  FIELDS(gainedWindowElementType, Required(tileTemplate), Required(dataMapper))
};

/// Makes the tile that shows a gain.
class GainableVisualService final : public BaseService, public IAppService {
 public:
  /// Throws for a kind that has no config.
  GainedTileController& InstantiateTile(const GainTileData& data, Transform& parent, float scale, Vec2 position) const;

  /// Shows other data on a tile. Null for a kind that has no config.
  GainedTileController* SetUpTile(GainedTileController& tile, const GainTileData& data) const;

  void Check() const override;

 private:
  const GainTileConfig* FindConfig(GainedWindowElementType type) const;

  std::vector<const GainTileConfig*> gainedTileConfigs;

  FIELDS_WITH(BaseService, Distinct(gainedTileConfigs, "gainedWindowElementType"))
};

namespace GainableVisualExtensions {

/// A tile is 280 wide at scale 1.
GainedTileController& InstantiateGainAble(const GainTileData& data, GameObject& parent, float scale,
                                          Vec2 position = {});

}  // namespace GainableVisualExtensions
}  // namespace app
