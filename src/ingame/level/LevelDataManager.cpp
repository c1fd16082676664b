/*
 * Turns the running level into a LevelDataContainer and hands it to the level data service. A
 * started wave leads to a save and a resolved level to its removal; both arrive as events, heard
 * only while the component is enabled. The state is gathered afresh from the in-game services for
 * each save, so nothing is carried over from the one before.
 */
#include "ingame/level/LevelDataManager.h"

#include "app/ids/IdContainer.h"
#include "app/level/LevelExtensions.h"
#include "app/units/BuildingConfigs.h"
#include "ingame/buildings/BuildingSpots.h"
#include "ingame/revive/ReviveService.h"
#include "ingame/reward_drops/RewardDropService.h"
#include "ingame/runes/RuneConfig.h"
#include "ingame/runes/UnitRuneSlot.h"
#include "ingame/tutorial/TutorialService.h"
#include "ingame/units/UnitController.h"
#include "ingame/units/UnitHealthController.h"
#include "ingame/units/UnitService.h"
#include "ingame/wave_rewards/WaveRewardService.h"
#include "ingame/waves/WaveService.h"
#include "ingame/wood/WoodService.h"
#include "sdk/time/TimeService.h"

namespace ingame {

REGISTER_TYPE(LevelDataManager);
REQUIRE_IN_SCENE("scenes/ingame", "Level Flow", LevelDataManager);

void LevelDataManager::OnEnable() {
  EventBus<WaveStartedEvent>::Register({this, &LevelDataManager::HandleWaveStarted});
  EventBus<LevelStateChangedEvent>::Register({this, &LevelDataManager::HandleLevelStateChanged});
}

void LevelDataManager::OnDisable() {
  EventBus<WaveStartedEvent>::Deregister({this, &LevelDataManager::HandleWaveStarted});
  EventBus<LevelStateChangedEvent>::Deregister({this, &LevelDataManager::HandleLevelStateChanged});
}

void LevelDataManager::HandleWaveStarted() {
  // During a tutorial nothing is written, and an earlier save is left as it is.
  if (InGameServiceField<TutorialService>()->HasActiveTutorial()) return;
  // A hero or town house that waits for its revive would be saved dead; the save of the wave before stands.
  if (InGameServiceField<ReviveService>()->IsPending()) return;
  // A wave that starts in any state but Playing writes nothing, so that a level which is already
  // over does not get its cleared save back.
  if (LevelExtensions::LastStartedLevelState() == LevelState::Playing) _levelDataService->Save(GenerateLevelData());
}

void LevelDataManager::HandleLevelStateChanged(const LevelStateChangedEvent& event) {
  if (event.IsLevelResolved()) _levelDataService->ClearSaveData();
}

LevelDataContainer LevelDataManager::GenerateLevelData() {
  LevelDataContainer state;
  state.waveNumber = InGameServiceField<WaveService>()->CurrentWaveNr();
  state.levelDuration = TimeService::LevelDuration();
  state.woodAmount = InGameServiceField<WoodService>()->CurrentResourceAmount();
  state.rewardDropSeed = InGameServiceField<RewardDropService>()->CurrentSeed();

  // Rewards are stored by the name of their config, so renaming a config cuts it off from the
  // saves that mention it.
  const InGameServiceField<WaveRewardService> rewards;
  for (const WaveRewardConfig* reward : rewards->PickedWaveRewardList())
    state.selectedWaveRewardsNames.Add({reward->Name()});
  for (const WaveRewardConfig* reward : rewards->OfferedConfigs()) state.offeredWaveRewardNames.Add({reward->Name()});

  const InGameServiceField<UnitService> units;
  for (const UnitController* unit : units->AllActiveUnits()) {
    // Two tests are needed: monsters go by faction, whatever their category, while a pet of
    // another faction is told only by its category.
    if (unit->Faction() == Faction::Monsters || unit->CategoryId() == IdContainer::UnitCategory::Pet) continue;
    const Vec2 position = unit->GetTransform().Position();
    // A unit without a rune slot and one whose slot is empty are saved alike, with an empty rune
    // name.
    const RuneConfig* rune = unit->UnitRuneSlot() ? unit->UnitRuneSlot()->EquipedRune() : nullptr;
    // A unit at (3, 4) with 50 health and no rune is stored as its unit id, 3, 4, 50 and "".
    state.units.Add({unit->BaseConfig().UnitId(), position.x, position.y, unit->HealthController().CurrentHealth(),
                     rune ? rune->Name() : ""});
  }
  // A building spot is stored apart from the units, with the id of the building that is to be
  // built there and its position, but no health or rune.
  for (const BuildingSpotController* spot : units->AllActiveBuildingSpots()) {
    const Vec2 position = spot->GetTransform().Position();
    state.buildingSpots.Add({spot->BuildingToBuildConfig()->UnitId(), position.x, position.y});
  }
  return state;
}

}  // namespace ingame
