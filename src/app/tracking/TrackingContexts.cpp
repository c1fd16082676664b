#include "app/tracking/TrackingContexts.h"

#include "app/ids/IdContainer.h"
#include "sdk/time/TimeService.h"

namespace app {

namespace Parameter = IdContainer::Tracking::Parameter;

void AppTrackingContext::AddContextParameters(ParamDictionary&) {}

void InGameTrackingContext::AddContextParameters(ParamDictionary& parameters) {
  parameters.Add(Parameter::LevelDuration, TimeService::LevelDuration());
  SdkTrackingContext::AddContextParameters(parameters);
}

void MetaGameTrackingContext::AddContextParameters(ParamDictionary& parameters) {
  SdkTrackingContext::AddContextParameters(parameters);
}

}  // namespace app
