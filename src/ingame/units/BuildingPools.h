#pragma once

#include "app/pool/KeyedComponentPool.h"

namespace app {
class BuildingConfig;
class UnitConfig;
}  // namespace app

namespace ingame {

class BuildingController;
class BuildingSpotController;

/// One level's buildings and building spots. A destroyed building leaves the first level of its chain, which the map
/// may not have asked for, and a save may bring any level, so a missing pool is made on demand.
class BuildingPools {
 public:
  /// Readies one spot, and one building of each level that can come to stand on it.
  void PrepareSpot(const BuildingConfig& config);

  BuildingController* TakeBuilding(const BuildingConfig& config);
  void ReturnBuilding(BuildingController& building);
  BuildingSpotController* TakeSpot(const BuildingConfig& config);
  void ReturnSpot(BuildingSpotController& spot);

 private:
  void AddBuildings(int count, const BuildingConfig& config);

  UnitComponentPoolDictionary<BuildingController, UnitConfig> _buildings;
  ComponentPoolDictionary<BuildingSpotController> _spots;
};

}  // namespace ingame
