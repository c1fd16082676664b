/*
 * Runs a countdown beside a service's start, which completes through OnInitialized or through the
 * timeout.
 */
#include "app/services/AsyncService.h"

#include "sdk/logger/Logger.h"
#include "sdk/timer/Timer.h"

namespace app {

void AsyncService::OnInitializationStart() {
  _timeOutTimer =
      CountdownTimer::Create(Name() + " Timeout timer", TimeOutSeconds())->OnComplete({this, &AsyncService::OnTimeOut});
  // Runs before Initialize, so a start that completes inside that call can stop it.
  _timeOutTimer->Start();
  Initialize();
}

void AsyncService::OnInitialized() {
  if (_timeOutTimer) _timeOutTimer->Stop();
  BaseService::OnInitialized();
}

void AsyncService::OnTimeOut() {
  Logger::LogWarning(this, Name() + " timed out!");
  OnInitialized();
}

}  // namespace app
