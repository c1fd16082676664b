#pragma once

#include "ingame/wave_rewards/WaveRewardConfig.h"

namespace ingame {

/// Chooses what each reward screen offers, preferring what the player has not been shown yet.
class WaveRewardSelectionHandler {
 public:
  /// Forgets all picks and offers. The set may be null.
  void Reset(const WaveRewardSet* selectedSet);

  void SelectOffersToShow(const WaveRewardConfig* forceShowWaveReward, bool useRerollWaveRewards);
  void OnWaveRewardSelected(const WaveRewardConfig& reward) { _pickedWaveRewardList.push_back(&reward); }
  void LoadOfferedConfig(const WaveRewardConfig& reward);

  /// For tests and tuning: records a pick of one of the current offers, as the window would, and offers anew.
  void Select(const WaveRewardConfig& reward);
  void SelectRandomOffer();
  /// For tests and tuning: forgets the picks and what was shown, and offers anew.
  void ResetTest();
  /// The game mode's attempts at the level that was started last; 0 before any level was started.
  static int CalculateLevelTryCount();

  const WaveRewards& OffersToShow() const { return _offersToShow; }
  const WaveRewards& PickedWaveRewardList() const { return _pickedWaveRewardList; }
  const WaveRewards& OfferedConfigs() const { return _offeredConfigs; }
  int RewardCountToOffer() const { return rewardCountToOffer; }

 private:
  bool IsShort(const WaveRewards& rewards) const { return std::ssize(rewards) < rewardCountToOffer; }
  void AddToBufferIfAvailable(const WaveRewardConfig& reward, WaveRewards& pool) const;
  WaveRewards AvailableConfigs(bool useRerollWaveRewards) const;

  WaveRewards fallBackWaveRewards;
  WaveRewards rerollWaveRewards;
  int rewardCountToOffer = 3;

  const WaveRewardSet* _selectedSet = nullptr;
  WaveRewards _offersToShow;
  WaveRewards _pickedWaveRewardList;
  WaveRewards _offeredConfigs;

  FIELDS(fallBackWaveRewards, rerollWaveRewards, rewardCountToOffer)
};

}  // namespace ingame
