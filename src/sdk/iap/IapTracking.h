/*
 * Static calls without state that log a purchase's offer, attempt and outcome, each under its
 * product id.
 */
#pragma once

#include "sdk/iap/Events.h"
#include "sdk/tracking/TrackingService.h"

namespace sdk {

/// The analytics events of store purchases.
class IapTracking final : public BaseTracking {
 public:
  static void TrackIapOffer(const std::string& productId);
  static void TrackIapAttempt(const std::string& productId);
  static void TrackIapSuccess(const std::string& productId);
  static void TrackIapFail(const std::string& productId, PurchaseFailureReason reason);
  // Both outcomes end here, as "success" or a failure reason's name.
  static void TrackIapResult(const std::string& productId, const std::string& result);
};

}  // namespace sdk
