/*
 * Asks one server for the UTC time and blocks until it answers, fails or times out; a failed query
 * throws a runtime_error or a type derived from it. An NTP query stamps a packet, exchanges it
 * over its own socket and works out the clock's offset from the four times of the trip. An HTTP
 * query takes an ISO time from the body, or else the Date header.
 */
#include "sdk/time/TimeQueries.h"

#include <curl/curl.h>
#include <netdb.h>
#include <sys/socket.h>
#include <unistd.h>

#include <system_error>

namespace sdk::TimeQueries {
namespace {

using Milliseconds = std::chrono::duration<double, std::milli>;

// 27 is 0b00'011'011: no leap warning, version 3, mode 3 for a client.
constexpr std::uint8_t ClientRequestOfVersion3 = 27;
constexpr int ServerMode = 4;
constexpr int MaxStratum = 15;
constexpr std::size_t OriginateOffset = 24;
constexpr std::size_t ReceiveOffset = 32;
constexpr std::size_t TransmitOffset = 40;
constexpr std::int64_t TicksPerSecond = TimeSpan::period::den;
constexpr const char* InvalidReply = "Invalid NTP response";

DateTime NtpEpoch() { return DateTime(1900, 1, 1); }

std::uint32_t ReadUInt32BE(const NtpPacket& packet, std::size_t offset) {
  std::uint32_t value = 0;
  for (std::size_t i = 0; i < 4; ++i) value = value << 8 | packet[offset + i];
  return value;
}

void WriteUInt32BE(NtpPacket& packet, std::size_t offset, std::uint32_t value) {
  for (std::size_t i = 0; i < 4; ++i) packet[offset + i] = static_cast<std::uint8_t>(value >> (24 - 8 * i));
}

DateTime ReadTimestamp(const NtpPacket& packet, std::size_t offset) {
  return NtpToUtc(ReadUInt32BE(packet, offset), ReadUInt32BE(packet, offset + 4));
}

/// A UDP socket connected to a host's first IPv4 address or, when it has none, to its first of any family.
class NtpSocket {
 public:
  NtpSocket(const std::string& host, int timeoutMs) {
    const auto addresses = Resolve(host);
    const addrinfo* address = addresses.get();
    while (address && address->ai_family != AF_INET) address = address->ai_next;
    if (!address) address = addresses.get();

    _descriptor.value = Checked(socket(address->ai_family, SOCK_DGRAM | SOCK_CLOEXEC, 0));
    // The socket options read zero as no timeout at all, so timeoutMs has to be positive. 1500 ms
    // becomes 1 s and 500,000 µs.
    const timeval timeout{timeoutMs / 1000, static_cast<suseconds_t>(timeoutMs % 1000) * 1000};
    Checked(setsockopt(_descriptor.value, SOL_SOCKET, SO_SNDTIMEO, &timeout, sizeof timeout));
    Checked(setsockopt(_descriptor.value, SOL_SOCKET, SO_RCVTIMEO, &timeout, sizeof timeout));
    Checked(connect(_descriptor.value, address->ai_addr, address->ai_addrlen));
  }

  NtpPacket Exchange(const NtpPacket& request) const {
    Checked(send(_descriptor.value, request.data(), request.size(), 0));
    NtpPacket reply{};
    const ssize_t length = Checked(recv(_descriptor.value, reply.data(), reply.size(), 0));
    if (length < std::ssize(reply)) throw std::runtime_error(InvalidReply);
    return reply;
  }

 private:
  // A type of its own, so that the descriptor is closed even when a later step of NtpSocket's
  // constructor throws: NtpSocket's destructor does not run then, but that of a finished member
  // does.
  struct Descriptor {
    ~Descriptor() {
      if (value >= 0) close(value);
    }

    int value = -1;
  };

  template <class Result>
  static Result Checked(Result result) {
    // errno is read before another call can change it. A timed-out recv ends here too.
    if (result < 0) throw std::system_error(errno, std::generic_category());
    return result;
  }

  static std::shared_ptr<addrinfo> Resolve(const std::string& host) {
    // Exactly one colon marks a port: "host:1123" is split, while an IPv6 address, with two or
    // more, stays whole and gets port 123.
    const bool hasPort = std::ranges::count(host, ':') == 1;
    const std::string name = hasPort ? host.substr(0, host.find(':')) : host;
    const std::string port = hasPort ? host.substr(name.size() + 1) : "123";

    const addrinfo hints{.ai_socktype = SOCK_DGRAM};
    addrinfo* addresses = nullptr;
    const int error = getaddrinfo(name.c_str(), port.c_str(), &hints, &addresses);
    if (error != 0) throw std::runtime_error(gai_strerror(error));
    return {addresses, freeaddrinfo};
  }

  Descriptor _descriptor;
};

std::size_t AppendToBody(char* data, std::size_t size, std::size_t count, void* body) {
  static_cast<std::string*>(body)->append(data, size * count);
  return size * count;
}

std::optional<DateTime> DateHeaderOf(CURL* request) {
  curl_header* header = nullptr;
  if (curl_easy_header(request, "Date", 0, CURLH_HEADER, -1, &header) != CURLHE_OK) return std::nullopt;
  const std::time_t seconds = curl_getdate(header->value, nullptr);
  if (seconds < 0) return std::nullopt;
  return DateTime::FromUnixTime(std::chrono::seconds{seconds});
}

}  // namespace

void WriteUtcAsNtp(NtpPacket& packet, std::size_t offset, DateTime utc) {
  const std::int64_t ticks = (utc - NtpEpoch()).count();
  WriteUInt32BE(packet, offset, static_cast<std::uint32_t>(ticks / TicksPerSecond));
  // Scales the ticks left over from whole seconds to units of 1/2^32 second: half a second becomes
  // 0x80000000. Dividing before the shift would lose them all.
  WriteUInt32BE(packet, offset + 4, static_cast<std::uint32_t>((ticks % TicksPerSecond << 32) / TicksPerSecond));
}

DateTime NtpToUtc(std::uint32_t seconds, std::uint32_t fraction) {
  // TicksPerSecond makes the product 64 bits wide; in 32 it would overflow before the shift.
  return NtpEpoch() + std::chrono::seconds{seconds} + TimeSpan{fraction * TicksPerSecond >> 32};
}

NtpSample ReadNtpReply(const NtpPacket& reply, DateTime sent, DateTime received) {
  const int mode = reply[0] & 0b111;
  const int stratum = reply[1];
  const DateTime serverReceived = ReadTimestamp(reply, ReceiveOffset);
  const DateTime serverSent = ReadTimestamp(reply, TransmitOffset);
  const bool hasTimestamps = serverReceived != NtpEpoch() && serverSent != NtpEpoch();
  if (mode != ServerMode || stratum < 1 || stratum > MaxStratum || !hasTimestamps) {
    throw std::runtime_error(InvalidReply);
  }

  // Some servers do not echo the request's time.
  const DateTime echo = ReadTimestamp(reply, OriginateOffset);
  // An echo within a second of the local time counts as the request's own. A field of zeros reads
  // as the year 1900, so the local time stays.
  if (std::chrono::abs(echo - sent) < std::chrono::seconds{1}) sent = echo;

  const int roundTripMs = RoundToInt(static_cast<float>(Milliseconds(received - sent).count()));
  const double serverMs = Milliseconds(serverSent - serverReceived).count();
  // In ms: sent at 0, received by the server at 130, answered at 140 and back at 50 give an offset
  // of (130 + 90) / 2 = 110. The corrected time is 160, the round trip 50 and the delay 40, which
  // leaves out the server's own 10.
  const TimeSpan offset = ((serverReceived - sent) + (serverSent - received)) / 2;
  return {.correctedTime = received + offset,
          .roundTripMs = roundTripMs,
          .offsetMs = Milliseconds(offset).count(),
          .delayMs = RoundToInt(static_cast<float>(roundTripMs - serverMs))};
}

NtpSample QueryNtpSample(const std::string& host, int timeoutMs, DateTime deviceTime) {
  const auto start = std::chrono::steady_clock::now();
  // The device's time carried on by the steady clock, so that a clock change during the query does
  // not distort the round trip.
  const auto now = [&] {
    return deviceTime + std::chrono::duration_cast<TimeSpan>(std::chrono::steady_clock::now() - start);
  };

  // Opened before the request is stamped, which keeps the name lookup out of the round trip.
  const NtpSocket socket(host, timeoutMs);
  NtpPacket request{ClientRequestOfVersion3};
  const DateTime sent = now();
  WriteUtcAsNtp(request, TransmitOffset, sent);
  const NtpPacket reply = socket.Exchange(request);
  return ReadNtpReply(reply, sent, now());
}

DateTime QueryHttpUtc(const std::string& url, int timeoutMs) {
  const std::shared_ptr<CURL> session(curl_easy_init(), curl_easy_cleanup);
  const std::shared_ptr<curl_slist> headers(curl_slist_append(nullptr, "Cache-Control: no-cache"), curl_slist_free_all);
  CURL* request = session.get();
  if (!request) throw std::runtime_error("The request could not be made");

  std::string body;
  curl_easy_setopt(request, CURLOPT_URL, url.c_str());
  curl_easy_setopt(request, CURLOPT_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(request, CURLOPT_HTTPHEADER, headers.get());
  curl_easy_setopt(request, CURLOPT_TIMEOUT_MS, static_cast<long>(timeoutMs));
  // Keeps curl from using signals for its timeouts, as it has to when it runs on a worker thread.
  curl_easy_setopt(request, CURLOPT_NOSIGNAL, 1L);
  // Makes a status of 400 or above a failure, so that no time is read from an error page.
  curl_easy_setopt(request, CURLOPT_FAILONERROR, 1L);
  curl_easy_setopt(request, CURLOPT_SSL_VERIFYPEER, 1L);
  curl_easy_setopt(request, CURLOPT_SSL_VERIFYHOST, 2L);
  curl_easy_setopt(request, CURLOPT_WRITEFUNCTION, AppendToBody);
  curl_easy_setopt(request, CURLOPT_WRITEDATA, &body);
  const CURLcode result = curl_easy_perform(request);
  if (result != CURLE_OK) throw std::runtime_error(curl_easy_strerror(result));

  if (const auto time = ExtractIso(body)) return *time;
  if (const auto time = DateHeaderOf(request)) return *time;
  throw std::runtime_error("No parsable time");
}

std::optional<DateTime> ExtractIso(std::string_view text) {
  constexpr std::size_t DateLength = 10;
  constexpr std::size_t MaxLength = 35;
  for (std::size_t i = 0; i + DateLength < text.size(); ++i) {
    if (text[i] < '0' || text[i] > '9' || text[i + 4] != '-') continue;
    const std::string_view run = text.substr(i, MaxLength);
    // The run ends at a quote, comma, brace or blank, so {"t":"2024-05-01T12:00:00Z"} hands only
    // the time to Parse. When that fails, the search goes on from the next character.
    if (const auto time = DateTime::Parse(run.substr(0, run.find_first_of("\",} ")))) return time;
  }
  return std::nullopt;
}

}  // namespace sdk::TimeQueries
