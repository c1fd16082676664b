/*
 * Debug commands that act on the running game through its services. Those that need a level first
 * check that one is there and otherwise do nothing, so they can be called from any scene. Commands
 * on many units go through `AllUnits`, which is empty outside a level.
 */
#include "app/cheats/Cheats.h"

#include "app/cheats/CheatsService.h"
#include "app/level/LevelExtensions.h"
#include "app/units/MonsterConfigs.h"
#include "app/units/Patches.h"
#include "app/wallet/WalletExtensions.h"
#include "ingame/debug/InGameDebugViewService.h"
#include "ingame/hero/HeroController.h"
#include "ingame/ui/InGameUiService.h"
#include "ingame/units/UnitHealthController.h"
#include "ingame/units/UnitService.h"
#include "ingame/units/UnitUsageCalculator.h"
#include "ingame/wave_rewards/WaveRewardService.h"
#include "ingame/waves/WaveService.h"
#include "ingame/wood/WoodService.h"
#include "sdk/time/TimeService.h"

namespace app::Cheats {
namespace {

using namespace ingame;

const AppServiceField<CheatsService> cheatsService;
const AppServiceField<LevelService> levelService;
const InGameServiceField<UnitService> unitService;
const InGameServiceField<WaveService> waveService;
const InGameServiceField<WoodService> woodService;

// Narrower than `IsInLevel`: the level's state must be Playing.
bool IsPlaying() { return LevelExtensions::LastStartedLevelState() == LevelState::Playing; }
bool IsInLevel() {
  // The in-game services may be absent, so `unitService` is tested before anyone uses it. During a
  // scene change the answer is no, even if they are still there.
  return levelService->LastStartedGameMode() && unitService.IsInitialized() && !levelService->IsChangingScene();
}

}  // namespace

void FastForward() {
  // Leaves the fixed time scale alone, while slow motion changes it too.
  TimeService::SetTemporaryTimeScale(cheatsService->FastForwardTimeScale(), /*alterFixedTimeScale=*/false);
}
void SlowMo() { TimeService::SetTemporaryTimeScale(cheatsService->SlowMoTimeScale(), /*alterFixedTimeScale=*/true); }
void RestoreTimeScale() { TimeService::RestoreTimeScale(); }

void SetCurrency(std::string_view walletId, int amount) {
  // Reaches the amount by a normal gain or spend. With 100 in the wallet, a target of 30 spends
  // 70; a negative target counts as 0, and an equal one sends no request.
  const int difference = std::max(amount, 0) - WalletExtensions::GetCurrencyAmount(walletId);
  if (difference < 0) WalletExtensions::SpendCurrencyRequest(walletId, -difference);
  if (difference > 0) WalletExtensions::GainCurrencyRequest(walletId, difference);
}

void SetResource(int amount) {
  if (IsInLevel()) woodService->SetResourceAmount(amount);
}

void AddResource(int amount) {
  if (IsInLevel()) woodService->AddResource(amount);
}

void EnableDebugView(bool value) {
  if (IsInLevel()) InGameServiceField<InGameDebugViewService>()->EnableDebugView(value);
}

void ToggleGameplayUi() {
  if (IsPlaying()) InGameServiceField<InGameUiService>()->ToggleGameplayUi();
}

void ShowWaveRewardScreen(const WaveRewardConfig* forcedReward) {
  if (IsInLevel()) InGameServiceField<WaveRewardService>()->TryShowWaveRewardsScreen(forcedReward);
}

void Win() {
  if (!IsInLevel()) return;
  // The wave count is set before the win is declared, and the level is left last; `Lose` keeps the
  // same order.
  waveService->DebugSetWaveCountToMax();
  levelService->LastStartedGameMode()->LevelWon();
  levelService->ExitLevel();
}

void Lose(std::string_view reason, int completedWaveCount) {
  if (!IsInLevel()) return;
  waveService->DebugSetWaveCountTo(completedWaveCount);
  levelService->LastStartedGameMode()->LevelFail(reason);
  levelService->ExitLevel();
}

// Returns the list by value, so callers loop over their own copy even if a unit's death changes
// the service's list.
UnitList AllUnits() { return IsInLevel() ? unitService->AllActiveUnits() : UnitList{}; }

void RefreshRangeCircles() {
  for (UnitController* unit : AllUnits()) unit->TryActivateRangeCircle();
}

void KillAllMonsters() {
  for (UnitController* unit : AllUnits()) {
    // Each living monster takes damage equal to its current health; those already dead are passed
    // over.
    if (unit->Faction() == Faction::Monsters && unit->IsAlive())
      TakeDamage(*unit, unit->HealthController().CurrentHealth());
  }
}

void SpawnMonster(std::string_view configName) {
  // The monster appears beside the hero, so without a hero nothing is spawned.
  const HeroController* hero = IsPlaying() ? unitService->TryGetHero() : nullptr;
  if (!hero) return;

  // Only monsters that the last started level uses can be found by name; an unknown name does
  // nothing.
  for (const auto& usage : UnitUsageCalculator(*LevelExtensions::LastStartedLevelConfig()).Calculate()) {
    if (usage.monsterConfig->Name() != configName) continue;
    unitService->SpawnMonster(*usage.monsterConfig, hero->Position() + Vec2(0.f, 1.f));
    // Stops at the first match, so a monster listed twice is spawned once.
    return;
  }
}

void TakeDamage(UnitController& unit, int amount) { unit.TakeDamage({amount, /*isCrit=*/false, nullptr}); }

void UpgradeMaxHealthByAmount(UnitController& unit, int amount) {
  // The raise is a patch on the unit's config, not a change made directly to its health
  // controller.
  const auto patch = MakeShared<HealthConfigPatch>();
  patch->baseHealthAmountToIncrease = amount;
  unit.Config().Patch(UnitAspectModification({patch}));
}

}  // namespace app::Cheats
