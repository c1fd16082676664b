#pragma once

#include "app/level/Waves.h"
#include "app/services/BaseService.h"
#include "app/sound/SoundId.h"
#include "ingame/wave_rewards/WaveRewardSelectionHandler.h"

namespace app {
class UnitConfig;
struct LevelDataContainer;
struct LevelStateChangedEvent;
}  // namespace app

namespace ingame {

/// What an extra reward screen costs at the stand.
struct BuyOfferSettings {
  std::vector<int> buyOfferPriceList;  ///< Wood for the first purchase, the second and so on.
  float interactionDuration = 0.f;

  FIELDS(Within(Required(buyOfferPriceList), 0, app::MaxWood), Within(interactionDuration, 0, 60))
};

/// Stands behind the reward screen: it has the offers chosen, applies the pick, keeps its patches for units that come
/// later, and lets the waves go on once no further screen is waiting.
class WaveRewardService final : public BaseService, public IInGameService {
 public:
  /// False when there is nothing to offer, and when a screen is open already: this one then follows it.
  bool TryShowWaveRewardsScreen(const WaveRewardConfig* forceShowWaveReward = nullptr);
  bool IsOfferScreenActive() const;
  void OnPlayerSelectedOffer(const WaveRewardConfig& waveReward);
  void Reroll() { waveRewardSelectionHandler.SelectOffersToShow(nullptr, true); }

  void AddPatchToApply(UnitAspectModification modification, const std::string& unitCategoryId);
  void ApplyWaveRewardPatches(UnitConfig& config) const;

  /// Picks the saved rewards again, without the aspects that were used up.
  void PickUnfinishedLevelWaveRewards(const LevelDataContainer& container);
  const WaveRewardConfig* TryGetWaveRewardConfig(std::string_view name) const;

  WaveRewardSelectionHandler& SelectionHandler() { return waveRewardSelectionHandler; }
  const WaveRewards& AllWaveRewards() const { return allWaveRewards; }
  const WaveRewards& OffersToShow() const { return waveRewardSelectionHandler.OffersToShow(); }
  const WaveRewards& PickedWaveRewardList() const { return waveRewardSelectionHandler.PickedWaveRewardList(); }
  const WaveRewards& OfferedConfigs() const { return waveRewardSelectionHandler.OfferedConfigs(); }
  int RewardCountToOffer() const { return waveRewardSelectionHandler.RewardCountToOffer(); }
  float OfferWindowShowDelay() const { return offerWindowShowDelay; }
  const ingame::BuyOfferSettings& BuyOfferSettings() const { return buyOfferSettings; }

 private:
  void Initialize() override;
  void Dispose() override;
  void Check() const override;
  void HandleLevelStateChange(const LevelStateChangedEvent& event);
  void ReShowWaveRewardScreen();

  WaveRewards allWaveRewards;
  SoundId waveRewardPickedSoundId;
  float offerWindowShowDelay = 4.f;
  ingame::BuyOfferSettings buyOfferSettings;
  WaveRewardSelectionHandler waveRewardSelectionHandler;

  std::map<std::string, std::vector<UnitAspectModification>, std::less<>> _patchesToApply;
  int _offerScreensWaitingToShow = 0;

  /// Attempts at the mode's furthest level take the level's sets in turn.
  int _attemptCount = 0;
  std::string _attemptKey;

  FIELDS_WITH(BaseService, allWaveRewards, waveRewardPickedSoundId, Within(offerWindowShowDelay, 0, 60),
              buyOfferSettings, waveRewardSelectionHandler)
};

}  // namespace ingame
