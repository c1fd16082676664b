#include <fstream>

#include "sdk/tracking/AnalyticsTrackingInstance.h"

namespace sdk {

/// An analytics backend from which nothing leaves the machine: one line of JSON an event, in a file of the data folder.
/// A full file replaces the one before it, so the two never hold more than twice `maxFileBytes`.
class AnalyticsFile final : public IAnalyticsBackend {
 public:
  Task<DependencyStatus> CheckAndFixDependencies() override { co_return DependencyStatus::Available; }
  void SetCollectionEnabled(bool isEnabled) override { _isCollecting = isEnabled; }

  void LogEvent(std::string_view eventName, std::span<const AnalyticsParameter> parameters) override {
    const std::filesystem::path& folder = Application::GetSettings().dataFolder;
    if (!_isCollecting || folder.empty()) return;

    const std::string line = LineOf(eventName, parameters);
    const std::filesystem::path file = folder / "analytics.jsonl";
    std::error_code error;
    const std::uintmax_t size = std::filesystem::file_size(file, error);
    if (!error && std::cmp_greater(size + line.size(), maxFileBytes)) {
      std::filesystem::rename(file, folder / "analytics.old.jsonl", error);
      if (error) return;
    }
    std::ofstream(file, std::ios::app) << line;
  }

 private:
  static std::string LineOf(std::string_view eventName, std::span<const AnalyticsParameter> parameters) {
    Json::Members values;
    for (const auto& [name, value] : parameters) {
      values.emplace_back(name, std::visit([](const auto& held) { return Json(held); }, value));
    }

    Json event;
    event.Set("time", Clock::UtcNow().ToString());
    event.Set("event", std::string(eventName));
    event.Set("parameters", std::move(values));
    return event.Dump() + '\n';
  }

  int maxFileBytes = 1 << 20;
  bool _isCollecting = false;

  FIELDS(maxFileBytes)
};

REGISTER_TYPE(AnalyticsFile);

}  // namespace sdk
