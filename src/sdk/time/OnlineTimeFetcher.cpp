/*
 * Asks the NTP hosts in order, then the HTTP sources, and stops at the first that gives a time.
 * The blocking queries of TimeQueries run on a worker, while the coroutines here wait, choose and
 * log. Fetch keeps its options and result in members that its two helpers use, so a second Fetch
 * may start only after the first has finished.
 */
#include "sdk/time/OnlineTimeFetcher.h"

namespace sdk {
namespace {

using TimeQueries::NtpSample;

// The range is in milliseconds, the delay in seconds: 100 becomes 0.1.
Task<> DelayJitter(int minMs, int maxMs) {
  return Tasks::DelayUnscaled(static_cast<float>(Random::Range(minMs, maxMs)) / 1000.f);
}

Task<NtpSample> QueryNtpSampleAsync(std::string host, int timeoutMs) {
  return Tasks::RunOnWorker<NtpSample>(
      [host, timeoutMs, now = Clock::UtcNow()] { return TimeQueries::QueryNtpSample(host, timeoutMs, now); });
}

Task<DateTime> QueryHttpUtcAsync(std::string url, int timeoutMs) {
  return Tasks::RunOnWorker<DateTime>([url, timeoutMs] { return TimeQueries::QueryHttpUtc(url, timeoutMs); });
}

}  // namespace

OnlineTimeFetcher::OnlineTimeFetcher(std::vector<std::string> ntpHosts, std::vector<std::string> httpFallbackUrls,
                                     int ntpTimeoutMs, int httpTimeoutMs)
    : _ntpHosts(std::move(ntpHosts)),
      _httpFallbackUrls(std::move(httpFallbackUrls)),
      _ntpTimeoutMs(ntpTimeoutMs),
      _httpTimeoutMs(httpTimeoutMs) {}

Task<bool> OnlineTimeFetcher::Fetch(FetchOptions options) {
  _options = options;
  // Clears the last result, so that a failed fetch leaves no older time behind.
  _result = Unknown();
  DebugLog(LogLevel::Info, "Starting fetch…");

  for (const std::string& host : _ntpHosts) {
    if (co_await FetchFromNtpHost(host)) co_return true;
  }
  for (const std::string& url : _httpFallbackUrls) {
    // Once cancelled, a fetch passes the remaining NTP hosts without a query and ends here.
    if (options.token.IsCancelled()) break;
    if (co_await FetchFromHttpSource(url)) co_return true;
    co_await DelayJitter(100, 250);
  }
  DebugLog(LogLevel::Error, "❌ All time sources failed.");
  co_return false;
}

Task<bool> OnlineTimeFetcher::FetchFromNtpHost(std::string host) {
  DebugLog(LogLevel::Info, "NTP host selected → " + host);
  // A count of zero or less still takes one sample.
  const int sampleCount = std::max(1, _options.ntpSamples);
  std::optional<NtpSample> best;
  for (int i = 1; i <= sampleCount && !_options.token.IsCancelled(); ++i) {
    // The system_error of a socket call is a runtime_error too, so a timeout costs one sample and
    // not the host.
    try {
      const NtpSample sample = co_await QueryNtpSampleAsync(host, _ntpTimeoutMs);
      DebugLog(LogLevel::Info, fmt::format("NTP sample {}/{} | RTT={} ms, δ={} ms, θ={:.1f} ms", i, sampleCount,
                                           sample.roundTripMs, sample.delayMs, sample.offsetMs));
      // The less delay, the less room for an uneven path to distort the offset. On a tie the
      // earlier sample stays: delays of 40, 25 and 25 ms pick the second.
      if (!best || sample.delayMs < best->delayMs) best = sample;
    } catch (const std::runtime_error& error) {
      DebugLog(LogLevel::Warning, fmt::format("NTP sample {}/{} failed: {}", i, sampleCount, error.what()));
    }
    co_await DelayJitter(60, 140);
  }
  if (!best) co_return false;

  _result = *best;
  DebugLog(LogLevel::Info, fmt::format("✅ NTP success {} | picked min δ={} ms → {}", host, best->delayMs,
                                       best->correctedTime.ToString()));
  co_return true;
}

Task<bool> OnlineTimeFetcher::FetchFromHttpSource(std::string url) {
  DebugLog(LogLevel::Info, "HTTP → " + url);
  const TimeSpan start = Clock::Monotonic();
  DateTime time;
  try {
    time = co_await QueryHttpUtcAsync(url, _httpTimeoutMs);
  } catch (const std::runtime_error& error) {
    DebugLog(LogLevel::Warning, fmt::format("❌ HTTP failed ({}): {}", url, error.what()));
    co_return false;
  }

  const auto roundTrip = std::chrono::duration_cast<std::chrono::milliseconds>(Clock::Monotonic() - start);
  const int roundTripMs = static_cast<int>(roundTrip.count());
  _result = {.correctedTime = time, .roundTripMs = roundTripMs, .offsetMs = NoEstimate, .delayMs = roundTripMs};
  if (_options.applyLatencyCorrection) {
    // The source set its time before the reply travelled back, so half the trip is added: with 300
    // ms, 12:00:00 becomes 12:00:00.150.
    _result.correctedTime = time + TimeSpan(roundTrip) / 2;
    _result.offsetMs = TotalSeconds(_result.correctedTime - Clock::UtcNow()) * 1000.0;
  }
  DebugLog(LogLevel::Info,
           fmt::format("✅ HTTP success | RTT={} ms{} → {}", roundTripMs,
                       _options.applyLatencyCorrection ? ", +halfRTT" : "", _result.correctedTime.ToString()));
  co_return true;
}

// Errors too are dropped when the option is off; the result of Fetch still tells of the failure.
void OnlineTimeFetcher::DebugLog(LogLevel level, const std::string& text) const {
  if (_options.enableDebugLogs) Log::Write(level, "[OnlineTimeFetcher] " + text);
}

}  // namespace sdk
