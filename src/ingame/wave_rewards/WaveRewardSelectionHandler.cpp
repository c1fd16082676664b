/*
 * Builds the offers of a reward screen in two steps: it gathers the rewards that may be picked
 * now, then prefers those not yet marked as shown. Picks decide what is available, and the marks
 * only what comes first. Reset leaves the offers empty until SelectOffersToShow runs, and
 * recording a pick doesn't renew them by itself.
 */
#include "ingame/wave_rewards/WaveRewardSelectionHandler.h"

#include "app/level/GameModeBase.h"
#include "app/level/LevelExtensions.h"
#include "sdk/extensions/Collections.h"
#include "sdk/logger/Logger.h"

namespace ingame {

void WaveRewardSelectionHandler::Reset(const WaveRewardSet* selectedSet) {
  _selectedSet = selectedSet;
  _offersToShow.clear();
  _pickedWaveRewardList.clear();
  _offeredConfigs.clear();
}

void WaveRewardSelectionHandler::LoadOfferedConfig(const WaveRewardConfig& reward) {
  if (!Contains(_offeredConfigs, &reward)) _offeredConfigs.push_back(&reward);
}

void WaveRewardSelectionHandler::AddToBufferIfAvailable(const WaveRewardConfig& reward, WaveRewards& pool) const {
  if (Contains(pool, &reward) || !reward.CheckPrerequisites(_pickedWaveRewardList)) return;
  const auto picks = std::ranges::count(_pickedWaveRewardList, &reward);
  // A chain step is available until its first pick, whatever its use count. Otherwise a use count
  // of 2 passes with 0 or 1 picks and fails at 2, and without a use count there is no limit.
  if (reward.hasLevels ? picks == 0 : !reward.hasUseCount || picks < reward.useCount) pool.push_back(&reward);
}

WaveRewards WaveRewardSelectionHandler::AvailableConfigs(bool useRerollWaveRewards) const {
  WaveRewards pool;
  if (useRerollWaveRewards) {
    for (const WaveRewardConfig* reward : rerollWaveRewards) AddToBufferIfAvailable(*reward, pool);
  }
  // The set joins only when the reroll rewards are too few, but then with all it can offer, so the
  // pool may exceed the count.
  if (IsShort(pool) && _selectedSet) {
    for (const WaveRewardConfig* reward : _selectedSet->set) AddToBufferIfAvailable(*reward, pool);
  }
  // Draws from a copy, since each draw removes an entry, which also ends the loop when the
  // fallbacks run out.
  for (WaveRewards fallBacks = fallBackWaveRewards; IsShort(pool) && !fallBacks.empty();) {
    AddToBufferIfAvailable(*RandomPop(fallBacks), pool);
  }
  if (IsShort(pool)) {
    Logger::LogWarning(this,
                       "Not enough wave rewards to show! Fallback wave rewards could not fill wave reward window.");
  }
  Shuffle(pool);
  return pool;
}

void WaveRewardSelectionHandler::SelectOffersToShow(const WaveRewardConfig* forceShowWaveReward,
                                                    bool useRerollWaveRewards) {
  WaveRewards pool = AvailableConfigs(useRerollWaveRewards);
  _offersToShow.clear();
  // Runs from the back so that an erase moves only entries already looked at.
  for (auto i = std::ssize(pool) - 1; i >= 0 && IsShort(_offersToShow); --i) {
    if (Contains(_offeredConfigs, pool[i])) continue;
    _offersToShow.push_back(pool[i]);
    pool.erase(pool.begin() + i);
  }
  while (IsShort(_offersToShow) && !pool.empty()) _offersToShow.push_back(RandomPop(pool));

  if (forceShowWaveReward && !Contains(_offersToShow, forceShowWaveReward)) {
    // Makes room for the forced reward, so that three offers stay three.
    RandomPop(_offersToShow);
    _offersToShow.push_back(forceShowWaveReward);
  }

  // What may be picked several times never counts as shown.
  for (const WaveRewardConfig* offer : _offersToShow) {
    if (!offer->hasUseCount || offer->useCount <= 1) LoadOfferedConfig(*offer);
  }
}

void WaveRewardSelectionHandler::Select(const WaveRewardConfig& reward) {
  if (!Contains(_offersToShow, &reward)) {
    return Logger::LogWarning(this, reward.Name(), " is not on offer and cannot be selected");
  }
  // The pick is recorded first, so that the new offers already reckon with it.
  OnWaveRewardSelected(reward);
  SelectOffersToShow(nullptr, false);
}

void WaveRewardSelectionHandler::SelectRandomOffer() {
  if (_offersToShow.empty()) return Logger::LogWarning(this, "No wave reward is on offer to select");
  Select(*SelectRandom(_offersToShow));
}

void WaveRewardSelectionHandler::ResetTest() {
  // The selected set stays, unlike in Reset.
  _pickedWaveRewardList.clear();
  _offeredConfigs.clear();
  SelectOffersToShow(nullptr, false);
}

int WaveRewardSelectionHandler::CalculateLevelTryCount() {
  const IGameMode* mode = LevelExtensions::LastStartedGameMode();
  return mode ? mode->GetLastStartedLevelAttempts() : 0;
}

}  // namespace ingame
