#pragma once

#include "sdk/core/ConfigLoader.h"
#include "sdk/tracking/ParamDictionary.h"

namespace sdk {

/// Where analytics events go.
class ITrackingInstance : public Object {
 public:
  virtual Task<> Initialize(bool analyticsConsent) = 0;
  virtual void Dispose() = 0;
  virtual void LogEvent(std::string_view eventName, const ParamDictionary& parameters) = 0;
};

/// The tracking service's settings, and the instance that sends its events.
class TrackingConfig final : public BaseSdkConfig {
 public:
  bool showDebugEventLogs = false;
  std::shared_ptr<ITrackingInstance> trackingInstance;

  FIELDS(showDebugEventLogs, trackingInstance)
};

}  // namespace sdk
