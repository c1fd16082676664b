/*
 * Lets the fetcher ask loopback servers that give prepared NTP and HTTP replies, and checks which
 * reply it believes. InTurn deals the replies out one per request, so a test's expectation depends
 * on their order and on how many requests each fetch makes. Fetch runs frames until the task is
 * done and returns whether a time was found.
 */
#include <gtest/gtest.h>

#include "sdk/time/OnlineTimeFetcher.h"
#include "support/LoopbackServer.h"
#include "support/Testing.h"

namespace sdk {
namespace {

using namespace std::chrono_literals;
using playtest::LoopbackServer;
using playtest::NtpReply;

const DateTime ServerTime{2027, 3, 4, 5, 6, 7};
constexpr int TimeoutMs = 5000;

bool Fetch(OnlineTimeFetcher& fetcher, int samples) {
  const Task<bool> fetch = fetcher.Fetch({.ntpSamples = samples});
  while (!fetch.IsDone()) test::RunFrames(1);
  return fetch.Result();
}

LoopbackServer::Responder InTurn(std::vector<std::string> replies) {
  // The position lives in the returned function and wraps round after the last reply. The list
  // must not be empty, since the index is taken modulo its size.
  return [replies, next = std::size_t{0}](const std::string&) mutable { return replies[next++ % replies.size()]; };
}

std::string HttpReply(const std::string& status, const std::string& headers, const std::string& body) {
  // Each header has to bring its own line break, as the date below does; an empty string then adds
  // no line.
  return fmt::format("HTTP/1.1 {}\r\n{}Content-Length: {}\r\n\r\n{}", status, headers, body.size(), body);
}

TEST(OnlineTime, KeepsTheLeastDelayedSampleAndSurvivesAShortReply) {
  // The longer a server says it held a request, the less of the round trip was delay.
  const LoopbackServer server(LoopbackServer::Protocol::Udp,
                              InTurn({NtpReply(ServerTime + 1h), NtpReply(ServerTime, 20s),
                                      NtpReply(ServerTime + 2h, 40s).substr(0, 47), NtpReply(ServerTime + 3h)}));
  OnlineTimeFetcher fetcher({server.Address()}, {}, TimeoutMs, TimeoutMs);
  ASSERT_TRUE(Fetch(fetcher, 4));
  // The second reply wins with its 20 s of holding, and the time lands halfway through them, 10 s
  // after ServerTime. The third claims 40 s and would win, 2 h off, but it is cut to 47 bytes, one
  // short of an NTP packet.
  EXPECT_NEAR(TotalSeconds(fetcher.FetchedUtcTime() - ServerTime), 10.0, 3.0);
}

TEST(OnlineTime, RefusesRepliesThatNoSynchronisedServerSends) {
  const auto with = [](std::size_t offset, std::string bytes) {
    return NtpReply(ServerTime).replace(offset, bytes.size(), bytes);
  };
  // The length has to be given: a literal "\0" would become an empty string and replace nothing.
  const std::string zeros(8, '\0');
  const LoopbackServer server(LoopbackServer::Protocol::Udp,
                              InTurn({std::string(48, '\0'), with(0, "\x1b"), with(1, zeros.substr(0, 1)),
                                      with(1, "\x10"), with(32, zeros), with(40, zeros)}));
  OnlineTimeFetcher fetcher({server.Address()}, {}, TimeoutMs, TimeoutMs);
  // Six samples for six replies, so each bad one is served once and none may be accepted.
  EXPECT_FALSE(Fetch(fetcher, 6));
  EXPECT_EQ(fetcher.FetchedUtcTime(), DateTime{});
  EXPECT_EQ(fetcher.LastFetchDurationMs(), -1);
  EXPECT_TRUE(std::isnan(fetcher.LastEstimatedOffsetMs()));
}

TEST(OnlineTime, FallsBackToTheBodyAndThenTheDateHeaderOfAWebSource) {
  const std::string date = "Date: Thu, 04 Mar 2027 05:06:07 GMT\r\n";
  const LoopbackServer server(LoopbackServer::Protocol::Tcp,
                              InTurn({HttpReply("500 Broken", date, ""), HttpReply("200 OK", "", "no time here"),
                                      HttpReply("200 OK", date, R"({"id":"1234-x","now":"2027-03-04T08:06:07+02:00"})"),
                                      HttpReply("200 OK", date, "<html>")}));
  const std::string url = "http://" + server.Address();
  OnlineTimeFetcher fetcher({}, {url, url, url}, TimeoutMs, TimeoutMs);
  ASSERT_TRUE(Fetch(fetcher, 1));
  // The first reply fails by its status and the second has no time at all. The third says 08:06:07
  // at +02:00, which is 06:06:07 UTC, an hour past its own Date header, so the body must have been
  // preferred.
  EXPECT_EQ(fetcher.FetchedUtcTime(), ServerTime + 1h);
  ASSERT_TRUE(Fetch(fetcher, 1));
  // The second fetch goes on with the fourth reply, whose body holds no time, so the header
  // counts.
  EXPECT_EQ(fetcher.FetchedUtcTime(), ServerTime);
}

}  // namespace
}  // namespace sdk
