/*
 * Provides interchangeable ways of asking the player for a rating: opening a store page, doing
 * nothing, or logging with a pause in between. The service refuses to load without one, and the
 * extension passes requests on to that service.
 */
#include "app/rate_app/RateThisAppService.h"

#include "app/services/ServiceField.h"
#include "engine/platform/Addresses.h"
#include "engine/platform/Desktop.h"
#include "sdk/logger/Logger.h"

namespace app {

/// Opens the game's page in the store.
class AndroidRatingRequester final : public IRatingRequester {
  Task<> RequestRateFromDevice() override {
    Logger::LogWarning(this, "OpenShopURL as fallback");
    Desktop::OpenUrl(storeUrl);
    // This is no coroutine: the page has been requested before the call returns, and the empty
    // task leaves nothing to wait for.
    return {};
  }

  engine::WebAddress storeUrl;

  FIELDS(Required(storeUrl))
};

/// Ends at once and without effect.
class IOSRatingRequester final : public IRatingRequester {
  Task<> RequestRateFromDevice() override { return {}; }
};

/// Only logs.
class EditorRatingRequester final : public IRatingRequester {
  Task<> RequestRateFromDevice() override {
    Logger::Log(this, "Requesting rate from device...");
    co_await Tasks::DelayUnscaled(1.f);
    Logger::Log(this, "RATING");
  }
};

REGISTER_TYPE(RateThisAppService, AndroidRatingRequester, IOSRatingRequester, EditorRatingRequester);

void RateThisAppService::OnLoaded() {
  if (!ratingRequester) throw ContentError("ratingRequester is missing");
}

void RateThisAppExtension::RequestRating() { AppServiceField<RateThisAppService>()->RequestRating(); }

}  // namespace app
