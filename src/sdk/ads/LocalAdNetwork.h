#pragma once

#include "sdk/ads/IAdNetwork.h"

namespace sdk {

class VideoPlacard;

/// An ad network without videos: it shows a placard with a countdown, and rewards whoever does not close it early.
class LocalAdNetwork final : public IAdNetwork {
 public:
  /// How a video goes: as the player likes, or by itself and at once.
  enum class Outcome { Ask, Watch, CloseEarly, FailToDisplay };

  Task<> Initialize() override { return {}; }
  bool HasUserConsent() const override { return hasConsent; }
  void LoadRewardedAd(const std::string&) override { Load(); }
  bool IsRewardedAdReady(const std::string&) const override { return _isLoaded; }
  void ShowRewardedAd(const std::string&, const std::string& placement) override { Show(placement); }
  void ShowMediationDebugger() override;

  /// Without fill there is no video to load, and the loaded one is withdrawn.
  void SetFill(bool value);

  /// Whether analytics may be collected.
  bool hasConsent = false;
  Outcome outcome = Outcome::Ask;

 private:
  Task<> Load();
  Task<> Show(std::string placement);
  void Notify(AdNotification notification, const std::string& detail);

  Ref<VideoPlacard> placard;
  float videoSeconds = 4.f;
  float loadSeconds = 0.5f;
  bool hasFill = true;
  bool _isLoading = false;
  bool _isLoaded = false;
  bool _isShowing = false;

  FIELDS(hasConsent, outcome, Required(placard), Within(videoSeconds, 1, 300), Within(loadSeconds, 0, 60), hasFill)
};

}  // namespace sdk
