#include <fcntl.h>
#include <unistd.h>

#include <fstream>

#include "sdk/tracking/AnalyticsTrackingInstance.h"

namespace sdk {

/// An analytics backend from which nothing leaves the machine: one line of JSON an event, in a file of the data folder.
/// A full file replaces the one before it, so the two never hold more than twice `maxFileBytes`. The file is always
/// whole lines: each event is one write, and the first of a run cuts off what a kill or a full disk left of a last one.
class AnalyticsFile final : public IAnalyticsBackend {
 public:
  Task<DependencyStatus> CheckAndFixDependencies() override { co_return DependencyStatus::Available; }
  void SetCollectionEnabled(bool isEnabled) override { _isCollecting = isEnabled; }

  void LogEvent(std::string_view eventName, std::span<const AnalyticsParameter> parameters) override {
    const std::filesystem::path& folder = Application::GetSettings().dataFolder;
    if (!_isCollecting || folder.empty()) return;

    const std::string line = LineOf(eventName, parameters);
    const std::filesystem::path file = folder / "analytics.jsonl";
    // Before the file's size is read, which a torn line would count, or the torn line be moved aside with the file.
    if (std::exchange(_mendedFolder, folder) != folder) CutTornLine(file);
    std::error_code error;
    const std::uintmax_t size = std::filesystem::file_size(file, error);
    if (!error && std::cmp_greater(size + line.size(), maxFileBytes)) {
      std::filesystem::rename(file, folder / "analytics.old.jsonl", error);
      if (error) return;
    }
    // A short write, on a full disk, leaves a torn line, which the next event cuts off first.
    if (!Append(file, line)) _mendedFolder.clear();
  }

 private:
  static bool Append(const std::filesystem::path& file, std::string_view line) {
    const int descriptor = open(file.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0644);
    if (descriptor < 0) return true;
    const bool isWhole = write(descriptor, line.data(), line.size()) == static_cast<ssize_t>(line.size());
    close(descriptor);
    return isWhole;
  }

  static void CutTornLine(const std::filesystem::path& file) {
    std::ifstream stream(file, std::ios::binary);
    const std::string contents{std::istreambuf_iterator<char>(stream), {}};
    if (contents.empty() || contents.back() == '\n') return;
    std::error_code error;
    const std::size_t lastEnd = contents.rfind('\n');
    std::filesystem::resize_file(file, lastEnd == std::string::npos ? 0 : lastEnd + 1, error);
  }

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
  std::filesystem::path _mendedFolder;

  FIELDS(Within(maxFileBytes, 1024, 1000000000))
};

REGISTER_TYPE(AnalyticsFile);

}  // namespace sdk
