/*
 * Measures what a wave costs the hero and the town house. TrackWaveStart stores their health in
 * static members, and TrackWaveComplete logs the difference from the health at that moment. Only
 * one wave is remembered, so each start must come before its own completion.
 */
#include "ingame/waves/WaveTracking.h"

#include "app/ids/IdContainer.h"
#include "app/tracking/TrackingContexts.h"
#include "ingame/units/UnitController.h"
#include "ingame/units/UnitHealthController.h"
#include "ingame/units/UnitService.h"

namespace ingame {
namespace {

namespace Category = IdContainer::UnitCategory;
namespace Event = IdContainer::Tracking::Event;
namespace Parameter = IdContainer::Tracking::Parameter;

// A unit that cannot be found counts as 0, so a hero who began with 80 and is gone at the end has
// lost 80.
int HealthOf(std::string_view categoryId) {
  const UnitController* unit = InGameServiceField<UnitService>()->TryGetAnyUnitByCategoryId(categoryId);
  return unit ? unit->HealthController().CurrentHealth() : 0;
}

}  // namespace

void WaveTracking::TrackWaveStart() {
  _heroHealthOnStart = HealthOf(Category::Hero);
  _townHouseHealthOnStart = HealthOf(Category::TownHouse);
  TrackingService::LogEvent<InGameTrackingContext>(Event::Wave_started);
}

void WaveTracking::TrackWaveComplete() {
  ParamDictionary parameters = GetParamsDictionary();
  // Negative when the hero has gained health: 50 at the start and 70 now give -20.
  parameters.Add(Parameter::LostHeroHealthDuringWave, _heroHealthOnStart - HealthOf(Category::Hero));
  parameters.Add(Parameter::LostTownHouseHealthDuringWave, _townHouseHealthOnStart - HealthOf(Category::TownHouse));
  TrackingService::LogEvent<InGameTrackingContext>(Event::Wave_completed, std::move(parameters));
}

}  // namespace ingame
