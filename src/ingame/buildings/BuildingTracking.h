/*
 * Reports a finished building or upgrade to analytics as an event with the unit's id, logged under
 * the in-game tracking context.
 */
#pragma once

#include "app/ids/IdContainer.h"
#include "app/tracking/TrackingContexts.h"

namespace ingame {

/// The analytics events of building. Each names the level that now stands.
class BuildingTracking : BaseTracking {
 public:
  static void TrackBuildingBuilt(std::string_view unitId) {
    Track(IdContainer::Tracking::Event::Building_built, unitId);
  }
  static void TrackBuildingUpgraded(std::string_view unitId) {
    Track(IdContainer::Tracking::Event::Building_upgrade, unitId);
  }

 private:
  // Both events go through here, so they carry the same parameters: the shared dictionary plus the
  // unit id.
  static void Track(std::string_view eventName, std::string_view unitId) {
    ParamDictionary parameters = GetParamsDictionary();
    parameters.Add(IdContainer::Tracking::Parameter::UnitId, unitId);
    TrackingService::LogEvent<InGameTrackingContext>(eventName, std::move(parameters));
  }
};

}  // namespace ingame
