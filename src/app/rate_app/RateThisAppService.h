#pragma once

#include "app/services/BaseService.h"

namespace app {

/// One platform's way to let the player rate the game. Nothing comes back from it.
class IRatingRequester : public Object {
 public:
  virtual Task<> RequestRateFromDevice() = 0;
};

/// Asks for a rating through the requester that its asset names.
class RateThisAppService final : public BaseService, public IAppService {
 public:
  void RequestRating() { ratingRequester->RequestRateFromDevice(); }

 private:
  void OnLoaded() override;

  std::shared_ptr<IRatingRequester> ratingRequester;

  FIELDS_WITH(BaseService, Required(ratingRequester))
};

namespace RateThisAppExtension {
void RequestRating();
}

}  // namespace app
