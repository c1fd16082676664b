#pragma once

#include "engine/text/Localization.h"
#include "sdk/core/ConfigLoader.h"

namespace sdk {

/// What the ads service asks of whoever supplies the videos.
class IAdMediation : public Object {
 public:
  struct RequestCallbacks {
    Callback<> onSuccess;
    Callback<> onShowStarted;
    Callback<> onShowEnded;
    Callback<> onFail;
  };

  virtual Task<> Initialize() = 0;
  virtual void Dispose() = 0;

  /// Whether the player has agreed to the collection of data.
  virtual bool Consent() const = 0;
  virtual bool IsRewardedAdLoaded(std::string_view adLocation) const = 0;
  virtual void LoadRewardedAd() = 0;

  /// A request made before the last one's video has closed takes that one's place.
  virtual void RequestRewardedAd(RequestCallbacks callbacks) = 0;
};

/// The ads service's settings, the text shown when no video is there, and the mediation.
class AdsConfig final : public BaseSdkConfig {
 public:
  bool isActive = false;
  LocalizedString noAds;
  std::shared_ptr<IAdMediation> adMediation;

  FIELDS(isActive, noAds, adMediation)
};

}  // namespace sdk
