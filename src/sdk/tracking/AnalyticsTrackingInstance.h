#pragma once

#include "sdk/tracking/TrackingConfig.h"

namespace sdk {

/// A parameter in one of the three types that an analytics backend knows.
struct AnalyticsParameter {
  std::string name;
  std::variant<std::int64_t, double, std::string> value;
};

/// An analytics service. It is handed every event, and keeps none while its collection is off.
class IAnalyticsBackend : public Object {
 public:
  enum class DependencyStatus { Available, Unavailable };

  virtual Task<DependencyStatus> CheckAndFixDependencies() = 0;
  virtual void SetCollectionEnabled(bool isEnabled) = 0;
  virtual void LogEvent(std::string_view eventName, std::span<const AnalyticsParameter> parameters) = 0;
};

/// Hands events to an analytics backend, whose collection it switches by the player's consent.
class AnalyticsTrackingInstance final : public ITrackingInstance {
 public:
  Task<> Initialize(bool analyticsConsent) override;
  void Dispose() override { _parametersBuffer.clear(); }
  void LogEvent(std::string_view eventName, const ParamDictionary& parameters) override;

  std::shared_ptr<IAnalyticsBackend> backend;

 private:
  std::vector<AnalyticsParameter> _parametersBuffer;

  FIELDS(Required(backend))
};

}  // namespace sdk
