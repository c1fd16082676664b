/*
 * Carries out rewarded ad requests on an ad network and hears back through the network's one
 * notification signal. Initialize subscribes, starts the network and loads the first video; a
 * failed load schedules its own retry. RequestRewardedAd stores the callbacks that OnNotified
 * later runs, so one request is current at a time. Dispose unsubscribes, stops pending retries and
 * forgets the request.
 */
#include "sdk/ads/AdMediationAdapter.h"

#include "sdk/ads/Events.h"
#include "sdk/console/DeveloperConsole.h"
#include "sdk/logger/Logger.h"

namespace sdk {
namespace {

constexpr const char* Placement = "test_placement";
constexpr int MaxRetryExponent = 6;

}  // namespace

REGISTER_TYPE(AdMediationAdapterConfig, AdMediationAdapter);

// The network is not among the required fields, so its absence is caught here; Network()
// dereferences it without a further check.
void AdMediationAdapterConfig::OnLoaded() {
  if (!network) throw ContentError("it has no network");
}

IAdNetwork& AdMediationAdapter::Network() const {
  if (!config) throw ContentError("The ad mediation adapter has no config");
  return *config->network;
}

Task<> AdMediationAdapter::Initialize() {
  IAdNetwork& network = Network();
  // Subscribed before the network starts, so that nothing it reports during its start is missed.
  network.notified.Add({this, &AdMediationAdapter::OnNotified});
  _rewardedAdUnitId = config->androidAdUnitId;
  if (_rewardedAdUnitId.empty()) co_return;

  network.SetExtraParameter("disable_all_logs", "true");
  Trace("Initializing Ads Service.. _adUnitId: " + _rewardedAdUnitId);
  co_await network.Initialize();
  Trace("The mediation is initialized");

  LoadRewardedAd();
  if (DeveloperConsole::IsRunning()) {
    DeveloperConsole::AddButton("Ad Cheats", "ShowMediationDebugger",
                                {this, &AdMediationAdapter::ShowMediationDebugger});
  }
}

void AdMediationAdapter::Dispose() {
  // Network() throws without a config, hence the test.
  if (config) Network().notified.Remove({this, &AdMediationAdapter::OnNotified});
  // The fresh source lets retries work again after another Initialize, while those still waiting
  // on the old one are cancelled.
  std::exchange(_retries, {}).Cancel();
  _retryAttempt = 0;
  _rewardedAdUnitId.clear();
  _request = {};
}

bool AdMediationAdapter::IsRewardedAdLoaded(std::string_view) const {
  return Network().IsRewardedAdReady(_rewardedAdUnitId);
}

void AdMediationAdapter::RequestRewardedAd(RequestCallbacks callbacks) {
  // Stored before the show, since the network's answers are passed on to whatever _request holds.
  _request = std::move(callbacks);
  Network().ShowRewardedAd(_rewardedAdUnitId, Placement);
}

void AdMediationAdapter::OnNotified(AdNotification notification, const std::string& detail) {
  switch (notification) {
    case AdNotification::Loaded:
      Trace("OnRewardedAdLoadedEvent: " + detail);
      EventBus<AdLoadedEvent>::Raise({LoadedAdType::Rewarded});
      break;
    case AdNotification::LoadFailed: OnLoadFailed(detail); break;
    case AdNotification::Displayed:
      _request.onShowStarted();
      Trace("OnRewardedAdDisplayedEvent: " + detail);
      break;
    case AdNotification::Clicked: Trace("OnRewardedAdClickedEvent: " + detail); break;
    case AdNotification::RevenuePaid: Trace("OnRewardedAdRevenuePaidEvent: " + detail); break;
    case AdNotification::Hidden:
      Trace("OnRewardedAdHiddenEvent: " + detail);
      // Emptied before the callback runs, so a new request made from inside onShowEnded is not
      // wiped out afterwards.
      std::exchange(_request, {}).onShowEnded();
      break;
    case AdNotification::DisplayFailed:
      // The network keeps a video that it could not show, and one that is still loading goes on loading.
      Trace("OnRewardedAdFailedToDisplayEvent: " + detail);
      _request.onFail();
      break;
    case AdNotification::RewardReceived:
      Trace("OnRewardedAdReceivedRewardEvent: " + detail);
      _request.onSuccess();
      break;
  }
}

void AdMediationAdapter::OnLoadFailed(const std::string& error) {
  Trace(fmt::format("OnRewardedAdLoadFailedEvent: {} retry count: {}", error, _retryAttempt));
  ++_retryAttempt;
  // The delay doubles up to a cap: the first failure waits 1 << 1 = 2 seconds, the second 4, and
  // the sixth and later ones 1 << 6 = 64.
  RetryLoadRewardedAd(static_cast<float>(1 << std::min(MaxRetryExponent, _retryAttempt)));
}

Task<> AdMediationAdapter::RetryLoadRewardedAd(float delay) {
  // Unscaled time keeps the retry going while the game's clock is paused.
  co_await Tasks::DelayUnscaled(delay, _retries.Token());
  LoadRewardedAd();
}

void AdMediationAdapter::Trace(const std::string& text) const {
  Logger::ConditionalLog(this, config->enableConsoleLogs, text);
}

}  // namespace sdk
