/*
 * Sits between callers who want a rewarded video and the configured mediation, adding pause,
 * events, analytics and a guaranteed answer. Each call wraps the caller's callbacks in a shared
 * Request, whose steps the mediation runs as the video is shown, rewarded, closed or refused. The
 * config pointer and isInitialized are shared by all functions: requests are passed on only after
 * Initialize has finished with ads active.
 */
#include "sdk/ads/AdsService.h"

#include "sdk/ads/AdsConfig.h"
#include "sdk/time/TimeService.h"
#include "sdk/tracking/TrackingService.h"
#include "sdk/windows/MessageFloater.h"

namespace sdk {

REGISTER_TYPE(AdsConfig);

}  // namespace sdk

namespace sdk::AdsService {
namespace {

const AdsConfig* config = nullptr;
int totalAdsWatchedInSession = 0;
bool isInitialized = false;

/// The analytics events of rewarded videos.
class AdTracking final : public BaseTracking {
 public:
  static void TrackRvAdRequest(bool adShown, const std::string& location) {
    ParamDictionary parameters = GetParamsDictionary();
    parameters.Add("adShown", adShown);
    parameters.Add("adLocation", location);
    TrackingService::LogEvent<SdkTrackingContext>("rv_ad_request", std::move(parameters));
  }

  static void TrackRvAdComplete(int watchedRvAdCountInSession, const std::string& location) {
    ParamDictionary parameters = GetParamsDictionary();
    parameters.Add("watchedRvAdCountInSession", watchedRvAdCountInSession);
    parameters.Add("adLocation", location);
    TrackingService::LogEvent<SdkTrackingContext>("rv_ad_complete", std::move(parameters));
  }
};

/// One caller's request, with the service's own handling behind each of the caller's callbacks.
struct Request {
  void OnAdShowStarted() {
    onShowAd();
    AdTracking::TrackRvAdRequest(true, location);
    TimeService::PauseGame();
    EventBus<AdShowStartedEvent>::Raise();
  }

  void OnRewarded() {
    // Cleared before anything else, so that the closing of the video, which runs whatever onFail
    // still holds, does not also report a failure.
    onFail = nullptr;
    EventBus<AdWatchedEvent>::Raise();
    onSuccess();
    // Counts up first, so the first reward of a session is tracked as 1.
    AdTracking::TrackRvAdComplete(++totalAdsWatchedInSession, location);
  }

  void OnDisplayFailed() {
    // Nothing is resumed here, because the game is paused only once a video has come up. Taking
    // the callback out keeps a later step from answering again.
    std::exchange(onFail, nullptr)();
    AdTracking::TrackRvAdRequest(false, location);
    if (const auto floater = MessageFloater::Instance()) floater->Show(config->noAds);
  }

  /// A video closed before its reward fails for the caller too: a purchase paid by it would otherwise wait for an
  /// answer that never comes, and keep the shop from taking another.
  void OnRvAdShowEnded() {
    // The game runs again before the caller hears of a failure, and the next video starts loading
    // at once, as showing one uses it up.
    TimeService::ResumeGame();
    AdMediation()->LoadRewardedAd();
    EventBus<AdShowEndedEvent>::Raise();
    std::exchange(onFail, nullptr)();
  }

  std::string location;
  Callback<> onSuccess;

  /// Empty once the caller has had an answer.
  Callback<> onFail;
  Callback<> onShowAd;
};

}  // namespace

Task<> Initialize(CancellationToken token) {
  isInitialized = false;
  config = &ConfigLoader::Load<AdsConfig>();
  token.ThrowIfCancelled();
  // The config stays set on this early return, so AnalyticsConsent can still ask a mediation that
  // was not started, while requests fail at once.
  if (!config->isActive || !config->adMediation) co_return;

  totalAdsWatchedInSession = 0;
  co_await config->adMediation->Initialize();
  isInitialized = true;
  token.ThrowIfCancelled();
}

void Dispose() {
  // Must come before config is cleared, since AdMediation() reads it.
  if (AdMediation()) AdMediation()->Dispose();
  config = nullptr;
  isInitialized = false;
}

bool IsRewardedAdLoaded(std::string_view adLocation) {
  // isInitialized is set only when a mediation exists, so testing it first also guards the
  // pointer.
  return isInitialized && AdMediation()->IsRewardedAdLoaded(adLocation);
}

void RequestRewardedAd(std::string trackingLocation, Callback<> onSuccess, Callback<> onFail, Callback<> onShowAd) {
  // Answered within the call, with no analytics and no message. The default onFail is empty, so
  // calling an empty callback has to be harmless.
  if (!isInitialized) return onFail();

  const auto request = std::make_shared<Request>(Request{std::move(trackingLocation), onSuccess, onFail, onShowAd});
  const auto bind = [&](void (Request::*step)()) {
    // Each callback holds a share of the request, which therefore lives until the mediation drops
    // the last of them.
    return Callback<>::Unowned([request, step] { std::invoke(step, *request); });
  };
  AdMediation()->RequestRewardedAd({.onSuccess = bind(&Request::OnRewarded),
                                    .onShowStarted = bind(&Request::OnAdShowStarted),
                                    .onShowEnded = bind(&Request::OnRvAdShowEnded),
                                    .onFail = bind(&Request::OnDisplayFailed)});
}

bool AnalyticsConsent() { return AdMediation() && AdMediation()->Consent(); }
IAdMediation* AdMediation() { return config ? config->adMediation.get() : nullptr; }

}  // namespace sdk::AdsService
