/*
 * Adds the context's parameters to each event and passes it to the configured instance, or queues
 * it until Initialize is done. Initialize sends the queue in order of arrival and only then sets
 * isInitialized, after which events go straight out. Dictionaries travel from the pool through the
 * caller into LogEvent and come back emptied, so their storage is used again.
 */
#include "sdk/tracking/TrackingService.h"

#include "sdk/logger/Logger.h"
#include "sdk/time/TimeService.h"
#include "sdk/tracking/TrackingConfig.h"

namespace sdk {

REGISTER_TYPE(TrackingConfig);

void SdkTrackingContext::AddContextParameters(ParamDictionary& parameters) {
  parameters.Add("sessionDuration", TimeService::SessionDuration());
  parameters.Add("totalDuration", TimeService::TotalDuration());
}

}  // namespace sdk

namespace sdk::TrackingService {
namespace {

constexpr const char* LoggerId = "TrackingService";
constexpr std::size_t PoolGrowth = 20;

/// An event that waits for the tracking to start.
struct PendingEvent {
  std::string name;
  ParamDictionary parameters;
};

std::vector<PendingEvent> pendingEvents;
std::vector<ParamDictionary> dictionaryPool;
// Null before Initialize and after Dispose, which LogEvent takes to mean that an instance may
// still come, so it queues.
const TrackingConfig* config = nullptr;
bool isInitialized = false;

void ReturnToPool(ParamDictionary parameters) {
  parameters.Clear();
  dictionaryPool.push_back(std::move(parameters));
}

void Print(std::string_view eventName, const ParamDictionary& parameters) {
  std::string text = fmt::format("Event: {} Parameters:\n", eventName);
  for (const auto& [name, value] : parameters.Entries()) {
    text += fmt::format("{} : {}\n", name, ParamDictionary::TextOf(value));
  }
  Logger::Log(LoggerId, text);
}

}  // namespace

Task<> Initialize(bool analyticsConsent) {
  isInitialized = false;
  config = &ConfigLoader::Load<TrackingConfig>();
  const std::shared_ptr<ITrackingInstance> instance = config->trackingInstance;
  if (!instance) co_return;

  co_await instance->Initialize(analyticsConsent);
  // The exchange leaves the shared queue empty, so the loop walks a list of its own that no new
  // event can grow.
  for (PendingEvent& event : std::exchange(pendingEvents, {})) {
    instance->LogEvent(event.name, event.parameters);
    ReturnToPool(std::move(event.parameters));
  }
  isInitialized = true;
}

void Dispose() {
  pendingEvents.clear();
  dictionaryPool.clear();
  if (config && config->trackingInstance) config->trackingInstance->Dispose();
  config = nullptr;
  isInitialized = false;
}

ParamDictionary GetParameterDictionary() {
  // An empty pool grows by 20 dictionaries, of which this call takes one and leaves 19.
  if (dictionaryPool.empty()) dictionaryPool.resize(PoolGrowth);
  ParamDictionary parameters = std::move(dictionaryPool.back());
  dictionaryPool.pop_back();
  return parameters;
}

void LogEvent(std::string_view eventName, ParamDictionary parameters, BaseTrackingContext& context) {
  // Added before any queueing, so a held event carries the durations of the moment it was logged.
  context.AddContextParameters(parameters);
  if (isInitialized) {
    config->trackingInstance->LogEvent(eventName, parameters);
    if (config->showDebugEventLogs) Print(eventName, parameters);
  } else if (const bool mayGetBackend = !config || config->trackingInstance; mayGetBackend) {
    pendingEvents.push_back({std::string(eventName), std::move(parameters)});
    return;
  }
  ReturnToPool(std::move(parameters));
}

void LogError(std::string_view message) {
  ParamDictionary parameters = GetParameterDictionary();
  parameters.Add("message", message);
  LogEvent<SdkTrackingContext>("error_log", std::move(parameters));
}

}  // namespace sdk::TrackingService
