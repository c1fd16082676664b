#pragma once

#include "sdk/Prelude.h"

namespace sdk {

enum class AdNotification {
  Loaded,
  LoadFailed,
  Displayed,
  Clicked,
  RevenuePaid,
  Hidden,
  DisplayFailed,
  RewardReceived
};

/// A supplier of rewarded videos. It answers through `notified`, on the main thread.
class IAdNetwork : public Object {
 public:
  virtual void SetExtraParameter(std::string_view /*name*/, std::string_view /*value*/) {}
  virtual Task<> Initialize() = 0;
  virtual bool HasUserConsent() const = 0;

  virtual void LoadRewardedAd(const std::string& adUnitId) = 0;
  virtual bool IsRewardedAdReady(const std::string& adUnitId) const = 0;
  virtual void ShowRewardedAd(const std::string& adUnitId, const std::string& placement) = 0;
  virtual void ShowMediationDebugger() = 0;

  /// With the video's placement or, for a failed load, the error's message.
  Signal<AdNotification, const std::string&> notified;
};

}  // namespace sdk
