/*
 * Runs the cycle of offering, picking and applying wave rewards in a level. Initialize loads the
 * attempt count and gives the selection handler the set for it; TryShowWaveRewardsScreen then has
 * offers chosen and opens the window. A pick comes back through OnPlayerSelectedOffer, which
 * either lets the waves go on or schedules the next waiting screen. Patches are kept by unit
 * category, so that ApplyWaveRewardPatches can put them on a config later. The attempt count is
 * saved when the level resolves, and Dispose drops the patches and the handler's set.
 */
#include "ingame/wave_rewards/WaveRewardService.h"

#include "app/ids/IdContainer.h"
#include "app/level/LevelConfig.h"
#include "app/level/LevelDataContainer.h"
#include "app/level/LevelExtensions.h"
#include "app/sound/SoundService.h"
#include "app/tracking/TrackingContexts.h"
#include "app/units/UnitConfig.h"
#include "app/wallet/Currencies.h"
#include "engine/tween/Tweens.h"
#include "ingame/ui/InGameUiService.h"
#include "ingame/waves/WaveService.h"
#include "sdk/extensions/Collections.h"
#include "sdk/logger/Logger.h"

namespace ingame {
namespace {

constexpr char SaveContext[] = "WAVE_REWARD_SELECTION_HANDLER";

/// Long enough for the window to have faded out.
constexpr float ReShowDelay = 0.5f;

/// How often the level has been started, which picks its set of wave rewards.
struct WaveRewardSelectionLevelData : IEncryptedSaveData {
  int attemptCount = 0;

  FIELDS(attemptCount)
};

/// Tracks the wave rewards that are picked.
struct WaveRewardTracking : BaseTracking {
  static void TrackWaveRewardPicked(const std::string& name) {
    ParamDictionary parameters = GetParamsDictionary();
    parameters.Add(IdContainer::Tracking::Parameter::WaveRewardName, name);
    TrackingService::LogEvent<InGameTrackingContext>(IdContainer::Tracking::Event::Wave_reward_pick,
                                                     std::move(parameters));
  }
};

}  // namespace

REGISTER_TYPE(WaveRewardService);

void WaveRewardService::Initialize() {
  _offerScreensWaitingToShow = 0;
  // The level index is part of the key, so each level counts its attempts separately. It must be
  // built before the load below and is reused for the save.
  _attemptKey = fmt::format("ATTEMPT_COUNT_LEVEL_{}", LevelExtensions::LastStartedGameMode()->ProgressLevelIndex());
  _attemptCount = SaveService::LoadOrCreate<WaveRewardSelectionLevelData>(SaveContext, _attemptKey).attemptCount;

  const WaveRewardsSetContainer* sets = LevelExtensions::LastStartedLevelConfig()->waveRewardsSetContainer;
  // A level without a container, or with no set for this count, gives null. That is logged, and
  // the handler is still reset with it.
  const WaveRewardSet* set = sets ? sets->TryGetSet(_attemptCount) : nullptr;
  if (!set) Logger::LogError(this, "Level does not contain proper wave reward set to use!");
  waveRewardSelectionHandler.Reset(set);
  EventBus<LevelStateChangedEvent>::Register({this, &WaveRewardService::HandleLevelStateChange});
}

void WaveRewardService::Dispose() {
  EventBus<LevelStateChangedEvent>::Deregister({this, &WaveRewardService::HandleLevelStateChange});
  _patchesToApply.clear();
  waveRewardSelectionHandler.Reset(nullptr);
}

void WaveRewardService::Check() const {
  for (const Asset* asset : Assets::Loaded()) {
    const auto* reward = dynamic_cast<const WaveRewardConfig*>(asset);
    // Looking a reward up by its own name must lead back to the same object. This catches a reward
    // missing from the list as well as one hidden behind another of the same name.
    if (reward && TryGetWaveRewardConfig(reward->Name()) != reward) {
      throw ContentError(reward->Path() + " is not in allWaveRewards under a name of its own");
    }
  }
}

void WaveRewardService::HandleLevelStateChange(const LevelStateChangedEvent& event) {
  if (!event.IsLevelResolved()) return;
  // A first run loads 0 and uses the set for 0; once it resolves, 1 is saved and the next start
  // asks for the set for 1. A level left unresolved keeps its count. Saturating keeps the count
  // from overflowing.
  _attemptCount = SaturatingAdd(_attemptCount, 1);
  SaveService::Save(SaveContext, _attemptKey, WaveRewardSelectionLevelData{.attemptCount = _attemptCount});
}

bool WaveRewardService::IsOfferScreenActive() const {
  return InGameServiceField<InGameUiService>()->IsModalWindowActive(IngameWindowId::WaveRewardWindow);
}

bool WaveRewardService::TryShowWaveRewardsScreen(const WaveRewardConfig* forceShowWaveReward) {
  if (IsOfferScreenActive()) {
    // A request made while the window is open is only counted. Its offers are chosen when its turn
    // comes, after the current pick has been taken into account.
    ++_offerScreensWaitingToShow;
    return false;
  }
  waveRewardSelectionHandler.SelectOffersToShow(forceShowWaveReward, false);
  if (OffersToShow().empty()) return false;
  InGameUIManager::Instance()->ShowWindow(IngameWindowId::WaveRewardWindow);
  return true;
}

void WaveRewardService::OnPlayerSelectedOffer(const WaveRewardConfig& waveReward) {
  // Pick gets true for a fresh choice and false when a saved one is restored.
  waveReward.Pick(true);
  waveRewardSelectionHandler.OnWaveRewardSelected(waveReward);
  AppServiceField<SoundService>()->PlaySound(waveRewardPickedSoundId);
  WaveRewardTracking::TrackWaveRewardPicked(waveReward.Name());
  EventBus<WaveRewardSelectedEvent>::Raise({&waveReward});

  // The waves are told to go on only when no screen is waiting; otherwise that call is left to the
  // last screen in the queue.
  if (_offerScreensWaitingToShow == 0) return InGameServiceField<WaveService>()->WaveRewardShowCompleted();
  InGameServiceField<InGameUiService>()->StopAtLevelEnd(
      Tweens::DelayedCall(ReShowDelay, {this, &WaveRewardService::ReShowWaveRewardScreen}).Unscaled());
}

void WaveRewardService::ReShowWaveRewardScreen() {
  // Taken off first, because TryShowWaveRewardsScreen counts the request again if a window is
  // open. With 2 waiting it falls to 1, and an open window brings it back to 2, so none is lost.
  --_offerScreensWaitingToShow;
  if (TryShowWaveRewardsScreen() || IsOfferScreenActive()) return;
  // Reached when there is nothing left to offer. The remaining requests are dropped together, and
  // the waves are released here since no pick will follow to do it.
  _offerScreensWaitingToShow = 0;
  InGameServiceField<WaveService>()->WaveRewardShowCompleted();
}

void WaveRewardService::AddPatchToApply(UnitAspectModification modification, const std::string& unitCategoryId) {
  _patchesToApply[unitCategoryId].push_back(std::move(modification));
}

void WaveRewardService::ApplyWaveRewardPatches(UnitConfig& config) const {
  const auto found = _patchesToApply.find(config.UnitCategoryId());
  if (found == _patchesToApply.end()) return;
  // Patches go on in the order they were added. A category without patches leaves the config as it
  // is.
  for (const UnitAspectModification& modification : found->second) config.Patch(modification);
}

void WaveRewardService::PickUnfinishedLevelWaveRewards(const LevelDataContainer& container) {
  // Picks are restored before the offers, and a saved name that matches no reward is skipped.
  for (const auto& [name] : container.selectedWaveRewardsNames.list) {
    if (const WaveRewardConfig* reward = TryGetWaveRewardConfig(name)) {
      reward->Pick(false);
      waveRewardSelectionHandler.OnWaveRewardSelected(*reward);
    }
  }
  for (const auto& [name] : container.offeredWaveRewardNames.list) {
    if (const WaveRewardConfig* reward = TryGetWaveRewardConfig(name))
      waveRewardSelectionHandler.LoadOfferedConfig(*reward);
  }
}

const WaveRewardConfig* WaveRewardService::TryGetWaveRewardConfig(std::string_view name) const {
  return FindBy(allWaveRewards, &WaveRewardConfig::Name, name);
}

}  // namespace ingame

// Collects the names from the service assets, so no level has to be running. Names found in two
// services appear twice.
std::vector<std::string> app::WaveRewardKind::Known() {
  std::vector<std::string> names;
  for (const auto* service : Assets::LoadAll<ingame::WaveRewardService>("config/services/ingame")) {
    for (const auto& reward : service->AllWaveRewards()) names.push_back(reward->Name());
  }
  return names;
}

std::vector<app::IdList> app::WaveRewardKind::ListedBy() {
  std::vector<IdList> lists;
  for (const auto* service : Assets::LoadAll<ingame::WaveRewardService>("config/services/ingame")) {
    lists.push_back(
        Names::ListOf(*service, service->AllWaveRewards(), "allWaveRewards", &ingame::WaveRewardConfig::Name));
  }
  return lists;
}
