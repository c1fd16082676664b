#pragma once

#include "sdk/Prelude.h"

namespace ingame {
class UnitController;
class WaveRewardConfig;
}  // namespace ingame

/// What the developer's console and keys can do. Those that need a level do nothing outside one.
namespace app::Cheats {

void FastForward();
void SlowMo();
void RestoreTimeScale();

/// Gains or spends the difference.
void SetCurrency(std::string_view walletId, int amount);

void SetResource(int amount);
void AddResource(int amount);
void EnableDebugView(bool value);
void ToggleGameplayUi();
void ShowWaveRewardScreen(const ingame::WaveRewardConfig* forcedReward = nullptr);
void Win();
void Lose(std::string_view reason, int completedWaveCount);

std::vector<ingame::UnitController*> AllUnits();
void RefreshRangeCircles();
void KillAllMonsters();

/// Beside the hero. Only a kind that the level uses, by its asset's name.
void SpawnMonster(std::string_view configName);
void TakeDamage(ingame::UnitController& unit, int amount);
void UpgradeMaxHealthByAmount(ingame::UnitController& unit, int amount);

}  // namespace app::Cheats
