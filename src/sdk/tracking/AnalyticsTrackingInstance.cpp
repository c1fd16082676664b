/*
 * Converts an event's parameters to the three types an analytics backend takes and hands the event
 * on. Initialize has to come first: it refuses a missing backend, which LogEvent relies on, and
 * switches collection by the player's consent.
 */
#include "sdk/tracking/AnalyticsTrackingInstance.h"

namespace sdk {
namespace {

AnalyticsParameter BuildParameter(const ParamDictionary::Entry& entry) {
  const auto& [name, value] = entry;
  // An int 5 goes out as a 64-bit 5, while a bool falls through to the text "True" or "False".
  if (const int* number = std::get_if<int>(&value)) return {name, std::int64_t{*number}};
  if (const std::int64_t* number = std::get_if<std::int64_t>(&value)) return {name, *number};
  if (const float* number = std::get_if<float>(&value)) return {name, double{*number}};
  return {name, ParamDictionary::TextOf(value)};
}

}  // namespace

REGISTER_TYPE(AnalyticsTrackingInstance);

Task<> AnalyticsTrackingInstance::Initialize(bool analyticsConsent) {
  if (!backend) throw ContentError("The analytics tracking instance has no backend");

  const IAnalyticsBackend::DependencyStatus status = co_await backend->CheckAndFixDependencies();
  if (status == IAnalyticsBackend::DependencyStatus::Available) {
    backend->SetCollectionEnabled(analyticsConsent);
  } else {
    Log::Error("The analytics backend's dependencies are {}", EnumName(status));
  }
}

void AnalyticsTrackingInstance::LogEvent(std::string_view eventName, const ParamDictionary& parameters) {
  // Without the clear, the last event's parameters would go out again; the buffer keeps its
  // storage between events.
  _parametersBuffer.clear();
  for (const auto& entry : parameters.Entries()) _parametersBuffer.push_back(BuildParameter(entry));
  backend->LogEvent(eventName, _parametersBuffer);
}

}  // namespace sdk
