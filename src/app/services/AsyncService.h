#pragma once

#include "app/services/BaseService.h"

namespace sdk {
class CountdownTimer;
}

namespace app {

/// A service whose start takes time. It calls OnInitialized itself, or counts as started once its time is up.
class AsyncService : public BaseService {
 public:
  bool IsAsync() const override { return true; }

 protected:
  virtual float TimeOutSeconds() const = 0;
  void OnInitializationStart() override;
  void OnInitialized() override;

 private:
  void OnTimeOut();

  std::shared_ptr<CountdownTimer> _timeOutTimer;
};

}  // namespace app
