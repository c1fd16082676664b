#pragma once

#include "app/services/BaseService.h"
#include "sdk/timer/Timer.h"

namespace app {
struct LevelStateChangedEvent;
}

namespace ingame {

/// Offers to bring the hero or the town house back, a limited number of times in a level. An offer is pending from the
/// death until it is answered or the level ends, and there is only one at a time.
class ReviveService final : public BaseService, public IInGameService {
 public:
  /// True when the window will follow; `onFailedRevive` then runs if the player declines.
  bool TryShowReviveWindow(std::string outOfHealthUnitCategoryId, Callback<> onFailedRevive);
  bool CanShowRevive() const;
  bool IsPending() const { return _outOfHealthUnitCategoryId.has_value(); }

  /// The two answers. Only the first counts.
  void OnReviveSuccess();
  void OnReviveFailed();

  /// Replaces the limit.
  void IncreaseReviveCountLimit(int amount) { _currentReviveCountLimit = amount; }
  int ReviveOfferDuration() const { return reviveOfferDuration; }

 private:
  static constexpr int FirstLevelIndexToOffer = 1;

  void Initialize() override;
  void Dispose() override;
  void HandleLevelStateChange(const LevelStateChangedEvent& event);
  void EndOffer();

  int reviveOfferDuration = 3;
  int reviveCountLimit = 1;
  float reviveDelay = 1.f;
  float healthPercentToSet = 1.f;

  int _currentReviveCountLimit = 0;
  int _currentReviveCount = 0;
  std::optional<std::string> _outOfHealthUnitCategoryId;
  CountdownTimer::Ptr _showDelayedRevivePopupTimer;
  Callback<> _onFailedRevive;

  FIELDS_WITH(BaseService, Within(reviveOfferDuration, 1, 60), Within(reviveCountLimit, 0, 100),
              Within(reviveDelay, 0, 60), Within(healthPercentToSet, 0, 1))
};

}  // namespace ingame
