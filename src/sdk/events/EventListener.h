#pragma once

#include "sdk/events/EventBus.h"

namespace sdk {

/// A registration that may be stopped at any time and any number of times. Unlike a bare one it falls silent at once,
/// even inside a raise.
template <IEvent T>
class EventListener final : public Object {
 public:
  /// Replaces the handler it has.
  void Listen(Callback<const T&> handler) {
    _handler = std::move(handler);
    if (!std::exchange(_isListening, true)) EventBus<T>::Register({this, &EventListener::Forward});
  }

  void Stop() {
    if (std::exchange(_isListening, false)) EventBus<T>::Deregister({this, &EventListener::Forward});
  }

 private:
  void Forward(const T& event) {
    if (_isListening) _handler(event);
  }

  Callback<const T&> _handler;
  bool _isListening = false;
};

}  // namespace sdk
