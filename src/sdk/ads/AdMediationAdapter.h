#pragma once

#include "sdk/ads/AdsConfig.h"
#include "sdk/ads/IAdNetwork.h"

namespace sdk {

/// The adapter's settings, and the ad network that it starts.
class AdMediationAdapterConfig final : public Asset {
 public:
  void OnLoaded() override;

  /// The ad unit that every load and show asks for; without one the network is never started, so content must give it.
  std::string androidAdUnitId;
  bool enableConsoleLogs = false;
  std::shared_ptr<IAdNetwork> network;

  FIELDS(Required(androidAdUnitId), enableConsoleLogs, network)
};

/// Keeps a video of the ad network loading or loaded, retrying with a growing delay, and turns the network's
/// notifications into the callbacks of the current request.
class AdMediationAdapter final : public IAdMediation {
 public:
  Task<> Initialize() override;
  void Dispose() override;
  bool Consent() const override { return Network().HasUserConsent(); }
  bool IsRewardedAdLoaded(std::string_view adLocation) const override;
  void LoadRewardedAd() override { Network().LoadRewardedAd(_rewardedAdUnitId); }
  void RequestRewardedAd(RequestCallbacks callbacks) override;

  void ShowMediationDebugger() { Network().ShowMediationDebugger(); }
  IAdNetwork& Network() const;

 private:
  void OnNotified(AdNotification notification, const std::string& detail);
  void OnLoadFailed(const std::string& error);
  Task<> RetryLoadRewardedAd(float delay);
  void Trace(const std::string& text) const;

  AdMediationAdapterConfig* config = nullptr;
  RequestCallbacks _request;
  std::string _rewardedAdUnitId;
  int _retryAttempt = 0;
  CancellationSource _retries;

  FIELDS(Required(config))
};

}  // namespace sdk
