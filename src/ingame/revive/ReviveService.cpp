/*
 * Decides whether a fallen hero or town house may be revived, holds the pending offer and carries
 * out the answer. TryShowReviveWindow stores the category and the failure callback and starts a
 * delay, after which the window is requested. The answer arrives through OnReviveSuccess or
 * OnReviveFailed. Both clear the offer with EndOffer, as do a completed level and disposal.
 */
#include "ingame/revive/ReviveService.h"

#include "app/level/LevelExtensions.h"
#include "ingame/buildings/TownHouseController.h"
#include "ingame/hero/HeroController.h"
#include "ingame/projectiles/ProjectileService.h"
#include "ingame/ui/Events.h"
#include "ingame/ui/InGameUiService.h"
#include "ingame/units/UnitHealthController.h"
#include "ingame/units/UnitService.h"
#include "sdk/logger/Logger.h"

namespace ingame {

REGISTER_TYPE(ReviveService);

void ReviveService::Initialize() {
  // The working limit is a copy, so IncreaseReviveCountLimit leaves the configured value alone.
  _currentReviveCountLimit = reviveCountLimit;
  _currentReviveCount = 0;
  // The zero duration is never used as it stands: TryShowReviveWindow sets `reviveDelay` before
  // each restart.
  _showDelayedRevivePopupTimer = CountdownTimer::Create("Revive Delay Timer", 0.f)->OnComplete([] {
    EventBus<InGameUiWindowRequestEvent>::Raise({IngameWindowId::ReviveWindow});
  });
  EventBus<LevelStateChangedEvent>::Register({this, &ReviveService::HandleLevelStateChange});
}

void ReviveService::Dispose() {
  EventBus<LevelStateChangedEvent>::Deregister({this, &ReviveService::HandleLevelStateChange});
  EndOffer();
}

void ReviveService::HandleLevelStateChange(const LevelStateChangedEvent& event) {
  // The failure callback is dropped here, not run, as the level is already complete.
  if (event.IsLevelComplete()) EndOffer();
}

void ReviveService::EndOffer() {
  _showDelayedRevivePopupTimer->Stop();
  _outOfHealthUnitCategoryId.reset();
  _onFailedRevive = nullptr;
}

bool ReviveService::CanShowRevive() const {
  if (IsPending()) return false;
  const IGameMode& mode = *LevelExtensions::LastStartedGameMode();
  // In the main mode the level with index 0 gets no offer and index 1 is the first that does.
  // Other modes skip this test.
  if (mode.GetGameModeId() == GameModeId::Main && mode.ProgressLevelIndex() < FirstLevelIndexToOffer) return false;

  // Both units must be there, whichever of them fell, because OnReviveSuccess dereferences both.
  const InGameServiceField<UnitService> units;
  if (!units->TryGetHeroCache()) {
    Logger::LogError(this, "Revive window could not get hero from unit service!");
    return false;
  }
  if (!units->TryGetTownHouseCache()) {
    Logger::LogError(this, "Revive window could not get town house from unit service!");
    return false;
  }
  // With a limit of 1, the first offer passes as 0 < 1, and after one successful revive 1 < 1
  // refuses the next.
  return _currentReviveCount < _currentReviveCountLimit;
}

bool ReviveService::TryShowReviveWindow(std::string outOfHealthUnitCategoryId, Callback<> onFailedRevive) {
  if (!CanShowRevive()) return false;
  // Stored before the delay starts, so the offer already counts as pending while the window is
  // still to come, and a second death in that time is refused.
  _outOfHealthUnitCategoryId = std::move(outOfHealthUnitCategoryId);
  _onFailedRevive = std::move(onFailedRevive);
  _showDelayedRevivePopupTimer->SetDuration(reviveDelay)->Restart();
  InGameServiceField<InGameUiService>()->StopAtLevelEnd(_showDelayedRevivePopupTimer);
  return true;
}

void ReviveService::OnReviveSuccess() {
  // A success that comes after the offer has ended revives nobody and uses up no revive.
  if (!IsPending()) return;
  const InGameServiceField<UnitService> units;
  for (UnitController* unit : std::array<UnitController*, 2>{units->TryGetHeroCache(), units->TryGetTownHouseCache()}) {
    if (unit->CategoryId() != _outOfHealthUnitCategoryId) continue;
    unit->Spawn(true);
    // Set after the spawn, so that this value has the last word on the unit's health.
    unit->HealthController().SetHealthPercent(healthPercentToSet);
  }
  InGameServiceField<ProjectileService>()->ReturnAllProjectilesToPool();
  ++_currentReviveCount;
  EndOffer();
}

void ReviveService::OnReviveFailed() {
  // Copied first, because EndOffer clears the member. The offer is over before the callback runs,
  // so the callback finds none pending.
  const Callback<> failLevel = _onFailedRevive;
  EndOffer();
  failLevel();
}

}  // namespace ingame
