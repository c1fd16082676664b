/*
 * Logs iap_offer, iap_attempt and iap_result, each with the shared parameters plus the product id;
 * success and failure share iap_result and differ in its iapResult parameter.
 */
#include "sdk/iap/IapTracking.h"

namespace sdk {
namespace {

// Works on its own copy of the parameters and hands that back.
ParamDictionary WithProduct(ParamDictionary parameters, const std::string& productId) {
  parameters.Add("iapProductId", productId);
  return parameters;
}

}  // namespace

void IapTracking::TrackIapOffer(const std::string& productId) {
  TrackingService::LogEvent<SdkTrackingContext>("iap_offer", WithProduct(GetParamsDictionary(), productId));
}

void IapTracking::TrackIapAttempt(const std::string& productId) {
  TrackingService::LogEvent<SdkTrackingContext>("iap_attempt", WithProduct(GetParamsDictionary(), productId));
}

void IapTracking::TrackIapSuccess(const std::string& productId) { TrackIapResult(productId, "success"); }

// The reason's name becomes the result, so a cancelled purchase is logged as "UserCancelled".
void IapTracking::TrackIapFail(const std::string& productId, PurchaseFailureReason reason) {
  TrackIapResult(productId, EnumName(reason));
}

void IapTracking::TrackIapResult(const std::string& productId, const std::string& result) {
  ParamDictionary parameters = WithProduct(GetParamsDictionary(), productId);
  parameters.Add("iapResult", result);
  TrackingService::LogEvent<SdkTrackingContext>("iap_result", std::move(parameters));
}

}  // namespace sdk
