#pragma once

#include <array>

#include "sdk/Prelude.h"

/// Single, blocking questions to a time server. They are made for a worker thread, and throw for any failure.
namespace sdk::TimeQueries {

using NtpPacket = std::array<std::uint8_t, 48>;

/// One exchange with an NTP server.
struct NtpSample {
  /// The server's time when its reply arrived.
  DateTime correctedTime;
  int roundTripMs = 0;

  /// How far the server's clock is ahead of the device's.
  double offsetMs = 0.0;

  /// The round trip without the time that the server took.
  int delayMs = 0;
};

/// `host` may end in ":port". `deviceTime` is the device's UTC time at the call.
NtpSample QueryNtpSample(const std::string& host, int timeoutMs, DateTime deviceTime);

/// Measures a reply by the device's times of sending and receiving. Throws unless it comes from a synchronised server.
NtpSample ReadNtpReply(const NtpPacket& reply, DateTime sent, DateTime received);

void WriteUtcAsNtp(NtpPacket& packet, std::size_t offset, DateTime utc);
DateTime NtpToUtc(std::uint32_t seconds, std::uint32_t fraction);

/// The first ISO 8601 time in the body of the answer, or else its Date header.
DateTime QueryHttpUtc(const std::string& url, int timeoutMs);
std::optional<DateTime> ExtractIso(std::string_view text);

}  // namespace sdk::TimeQueries
