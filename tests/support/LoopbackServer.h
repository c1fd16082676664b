#pragma once

#include <atomic>
#include <thread>

#include "engine/Engine.h"

namespace playtest {

/// A server on a free port of this machine that answers each datagram or connection from a thread of its own.
class LoopbackServer {
 public:
  enum class Protocol { Udp, Tcp };
  using Responder = std::function<std::string(const std::string& request)>;

  LoopbackServer(Protocol protocol, Responder respond);
  ~LoopbackServer();

  /// "127.0.0.1:port".
  const std::string& Address() const { return _address; }

 private:
  void AnswerDatagram();
  void AnswerConnection();

  Responder _respond;
  int _socket;
  std::string _address;
  std::atomic<bool> _isStopping = false;
  std::thread _thread;
};

/// A sound NTP reply from a server whose clock shows `time` when the request arrives, and which claims to have held the
/// request for `held`.
std::string NtpReply(engine::DateTime time, engine::TimeSpan held = {});

}  // namespace playtest
