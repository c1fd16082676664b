/*
 * Lends out buildings and building spots from pools that are filled ahead by PrepareSpot or made
 * on the first request. Buildings are pooled by config, spots by their template, so configs that
 * share a spot template share its spots.
 */
#include "ingame/units/BuildingPools.h"

#include "app/units/BuildingConfigs.h"
#include "ingame/buildings/BuildingController.h"
#include "ingame/buildings/BuildingSpots.h"

namespace ingame {

void BuildingPools::PrepareSpot(const BuildingConfig& config) {
  // Follows the upgrade chain to its end: a config with two upgrades above it readies three
  // buildings, one a level.
  for (const BuildingConfig* level = &config; level; level = level->NextUpgrade()) AddBuildings(1, *level);
  _spots.AddPool(1, config.BuildingSpotTemplate());
}

void BuildingPools::AddBuildings(int count, const BuildingConfig& config) {
  _buildings.AddPool(count, config.BuildingTemplate(), config);
}

BuildingController* BuildingPools::TakeBuilding(const BuildingConfig& config) {
  if (!_buildings.HasPool(config)) AddBuildings(1, config);
  return _buildings.GetItem(config);
}

void BuildingPools::ReturnBuilding(BuildingController& building) {
  const auto& config = static_cast<const BuildingConfig&>(building.BaseConfig());
  // Zero, as the returned building itself becomes the new pool's stock.
  if (!_buildings.HasPool(config)) AddBuildings(0, config);
  _buildings.ReturnItemBackToPool(config, building);
}

BuildingSpotController* BuildingPools::TakeSpot(const BuildingConfig& config) {
  if (!_spots.HasPool(config.BuildingSpotTemplate())) _spots.AddPool(1, config.BuildingSpotTemplate());
  return _spots.GetItem(config.BuildingSpotTemplate());
}

void BuildingPools::ReturnSpot(BuildingSpotController& spot) {
  _spots.ReturnItemBackToPool(spot.BuildingToBuildConfig()->BuildingSpotTemplate(), spot);
}

}  // namespace ingame
