#pragma once

#include "sdk/time/TimeQueries.h"

namespace sdk {

/// Gets the UTC time from the network: the least delayed of several samples from the first NTP host that answers, or
/// else the time of the first HTTP source that does. It runs one fetch at a time.
class OnlineTimeFetcher final : public Object {
 public:
  struct FetchOptions {
    bool enableDebugLogs = false;

    /// Adds half the round trip to the time of an HTTP source.
    bool applyLatencyCorrection = false;
    int ntpSamples = 4;
    CancellationToken token;
  };

  OnlineTimeFetcher(std::vector<std::string> ntpHosts, std::vector<std::string> httpFallbackUrls, int ntpTimeoutMs,
                    int httpTimeoutMs);

  /// False when every source has failed, or the fetch was cancelled.
  Task<bool> Fetch(FetchOptions options);

  // The results of the last fetch. What it did not find is the earliest date, -1 or not a number.
  DateTime FetchedUtcTime() const { return _result.correctedTime; }
  int LastFetchDurationMs() const { return _result.roundTripMs; }
  double LastEstimatedOffsetMs() const { return _result.offsetMs; }
  int LastNetworkDelayMs() const { return _result.delayMs; }

 private:
  static constexpr double NoEstimate = std::numeric_limits<double>::quiet_NaN();

  static TimeQueries::NtpSample Unknown() { return {.roundTripMs = -1, .offsetMs = NoEstimate, .delayMs = -1}; }

  Task<bool> FetchFromNtpHost(std::string host);
  Task<bool> FetchFromHttpSource(std::string url);
  void DebugLog(LogLevel level, const std::string& text) const;

  std::vector<std::string> _ntpHosts;
  std::vector<std::string> _httpFallbackUrls;
  int _ntpTimeoutMs;
  int _httpTimeoutMs;
  FetchOptions _options;
  TimeQueries::NtpSample _result = Unknown();
};

}  // namespace sdk
