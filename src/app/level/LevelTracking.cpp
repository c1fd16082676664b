/*
 * Reports the start and the end of a level to analytics. A win and a loss go out under the same
 * end event, so only the result parameter tells them apart.
 */
#include "app/level/LevelTracking.h"

#include "app/ids/IdContainer.h"
#include "app/tracking/TrackingContexts.h"

namespace app {

namespace Event = IdContainer::Tracking::Event;
namespace Parameter = IdContainer::Tracking::Parameter;

void LevelTracking::TrackLevelStart() { TrackingService::LogEvent<InGameTrackingContext>(Event::Level_start); }

void LevelTracking::TrackLevelWon(int totalWaveCount) {
  ParamDictionary parameters = GetParamsDictionary();
  parameters.Add(Parameter::LevelResult, LevelState::LevelWon);
  parameters.Add(Parameter::MaxCompletedWaveCount, totalWaveCount);
  TrackingService::LogEvent<InGameTrackingContext>(Event::Level_end, std::move(parameters));
}

// The level state comes from the caller, as does the reason, which a win leaves out. The wave
// count here is of completed waves, where a win reports the level's total.
void LevelTracking::TrackLevelLost(LevelState levelState, std::string_view reason, int completeWaveCount) {
  ParamDictionary parameters = GetParamsDictionary();
  parameters.Add(Parameter::LevelResult, levelState);
  parameters.Add(Parameter::LevelFailReason, reason);
  parameters.Add(Parameter::MaxCompletedWaveCount, completeWaveCount);
  TrackingService::LogEvent<InGameTrackingContext>(Event::Level_end, std::move(parameters));
}

}  // namespace app
