#pragma once

#include "sdk/tracking/ParamDictionary.h"

namespace sdk {

/// Adds what all events of one part of the game have in common. A new one is made for each event.
class BaseTrackingContext {
 public:
  virtual ~BaseTrackingContext() = default;
  virtual void AddContextParameters(ParamDictionary& parameters) = 0;
};

/// Adds "sessionDuration" and "totalDuration".
class SdkTrackingContext : public BaseTrackingContext {
 public:
  void AddContextParameters(ParamDictionary& parameters) override;
};

/// Sends analytics events through the configured backend, and queues them until that is ready.
namespace TrackingService {

Task<> Initialize(bool analyticsConsent);
void Dispose();

/// An empty dictionary from the pool, to which LogEvent returns it.
ParamDictionary GetParameterDictionary();

void LogEvent(std::string_view eventName, ParamDictionary parameters, BaseTrackingContext& context);

template <std::derived_from<BaseTrackingContext> Context>
void LogEvent(std::string_view eventName, ParamDictionary parameters = GetParameterDictionary()) {
  Context context;
  LogEvent(eventName, std::move(parameters), context);
}

void LogError(std::string_view message);

}  // namespace TrackingService

/// The base of a feature's tracking class, whose static functions each fill a dictionary and log it.
class BaseTracking {
 protected:
  static ParamDictionary GetParamsDictionary() { return TrackingService::GetParameterDictionary(); }
};

}  // namespace sdk
