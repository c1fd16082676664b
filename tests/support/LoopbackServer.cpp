/*
 * Answers local UDP datagrams or TCP connections, one at a time, with whatever a callback returns.
 * The constructor binds the socket and starts a thread that polls it and runs the callback, so
 * data that the callback shares with the test needs its own synchronisation. The destructor stops
 * and joins that thread.
 */
#include "support/LoopbackServer.h"

#include <arpa/inet.h>
#include <poll.h>
#include <unistd.h>

#include "sdk/time/TimeQueries.h"
#include "support/Failure.h"

namespace playtest {
namespace {

constexpr std::size_t MaxRequestBytes = 2048;
// Bounds how long an idle server takes to notice _isStopping.
constexpr int PollMs = 10;

}  // namespace

LoopbackServer::LoopbackServer(Protocol protocol, Responder respond)
    : _respond(std::move(respond)),
      _socket(socket(AF_INET, (protocol == Protocol::Udp ? SOCK_DGRAM : SOCK_STREAM) | SOCK_CLOEXEC, 0)) {
  // The port stays 0, so the system picks a free one, which getsockname writes back for _address.
  sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
  socklen_t length = sizeof address;
  auto* generic = reinterpret_cast<sockaddr*>(&address);
  if (bind(_socket, generic, length) != 0 || getsockname(_socket, generic, &length) != 0) {
    throw Failure("can't open a loopback port");
  }
  if (protocol == Protocol::Tcp) listen(_socket, 1);
  _address = fmt::format("127.0.0.1:{}", ntohs(address.sin_port));

  _thread = std::thread(
      [this, answer = protocol == Protocol::Udp ? &LoopbackServer::AnswerDatagram : &LoopbackServer::AnswerConnection] {
        pollfd waiting{.fd = _socket, .events = POLLIN};
        while (!_isStopping) {
          if (poll(&waiting, 1, PollMs) > 0) (this->*answer)();
        }
      });
}

LoopbackServer::~LoopbackServer() {
  _isStopping = true;
  // Joined before the close, as the thread may still poll the descriptor until then.
  _thread.join();
  close(_socket);
}

void LoopbackServer::AnswerDatagram() {
  std::string request(MaxRequestBytes, '\0');
  sockaddr client{};
  socklen_t length = sizeof client;
  // A failed receive gives -1, which becomes an empty request.
  request.resize(std::max<ssize_t>(0, recvfrom(_socket, request.data(), request.size(), 0, &client, &length)));
  const std::string reply = _respond(request);
  sendto(_socket, reply.data(), reply.size(), 0, &client, length);
}

void LoopbackServer::AnswerConnection() {
  const int connection = accept(_socket, nullptr, nullptr);
  std::string request(MaxRequestBytes, '\0');
  request.resize(std::max<ssize_t>(0, recv(connection, request.data(), request.size(), 0)));
  const std::string reply = _respond(request);
  // Without MSG_NOSIGNAL, a client that has hung up could end the process by SIGPIPE.
  send(connection, reply.data(), reply.size(), MSG_NOSIGNAL);
  close(connection);
}

std::string NtpReply(engine::DateTime time, engine::TimeSpan held) {
  constexpr std::uint8_t ServerOfVersion3 = 28;
  constexpr std::uint8_t Stratum = 2;
  sdk::TimeQueries::NtpPacket reply{ServerOfVersion3, Stratum};
  sdk::TimeQueries::WriteUtcAsNtp(reply, 32, time);
  // With a time of 12:00:00 and 2 s held, offset 32 gets 12:00:00 and offset 40 gets 12:00:02.
  sdk::TimeQueries::WriteUtcAsNtp(reply, 40, time + held);
  return {reply.begin(), reply.end()};
}

}  // namespace playtest
