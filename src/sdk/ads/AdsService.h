#pragma once

#include "sdk/ads/Events.h"

namespace sdk {

class IAdMediation;

/// Shows rewarded videos, pauses the game meanwhile, and tracks how each request went.
namespace AdsService {

Task<> Initialize(CancellationToken token);
void Dispose();

bool IsRewardedAdLoaded(std::string_view adLocation);

/// One of `onSuccess` and `onFail` runs: the first for the reward, the second when no video can be shown or the player
/// closes it early. The location only reaches the analytics.
void RequestRewardedAd(std::string trackingLocation, Callback<> onSuccess, Callback<> onFail = {},
                       Callback<> onShowAd = {});

bool AnalyticsConsent();
IAdMediation* AdMediation();

}  // namespace AdsService
}  // namespace sdk
