/*
 * Leads a level through its waves as a chain of states. StartNextWave picks the wave, lists its
 * monsters and starts the build timer, whose completion calls OnWaveStarted. Spawn and death
 * reports move monster ids from list to list, and TryEndWave closes the wave once none is left.
 * After a delay, TryShowWaveRewardsScreen either waits for a reward choice or starts the next
 * wave, while the last wave ends in AllWavesCleared instead. State changes go through SetState, so
 * that listeners hear of them.
 */
#include "ingame/waves/WaveService.h"

#include "app/level/LevelConfig.h"
#include "app/level/LevelDataService.h"
#include "app/level/LevelExtensions.h"
#include "app/sound/SoundService.h"
#include "app/units/MonsterConfigs.h"
#include "ingame/tutorial/TutorialService.h"
#include "ingame/ui/Events.h"
#include "ingame/ui/InGameUiService.h"
#include "ingame/units/UnitController.h"
#include "ingame/units/UnitService.h"
#include "ingame/wave_rewards/WaveRewardService.h"
#include "ingame/waves/WaveTracking.h"
#include "ingame/wood/Events.h"

namespace ingame {
namespace {

constexpr float ShortcutSeconds = 5.f;
constexpr float MinSecondsForShortcut = 3.f;
constexpr float BuildTimeWindowSeconds = 3.f;
constexpr float MinSecondsAfterBuildTimeWindow = 5.1f;

// Erases a single entry, since several monsters of a wave can share an id; an id that is not
// listed changes nothing.
void RemoveOne(std::vector<std::string>& ids, const std::string& id) {
  if (const auto found = std::ranges::find(ids, id); found != ids.end()) ids.erase(found);
}

}  // namespace

REGISTER_TYPE(WaveService);

void WaveService::Initialize() {
  const std::optional<LevelDataContainer> state = AppServiceField<LevelDataService>()->TryLoadStartingState();
  // A saved wave number of 4 gives 3 here, so the next StartNextWave counts up to 4 and TryEndWave
  // does not take wave 4 for one that has ended.
  _currentWaveNr = _completedWaveCount = _endedWaveNr = state ? state->waveNumber - 1 : 0;
  SetState(WaveState::None);
}

void WaveService::Dispose() {
  for (CountdownTimer::Ptr* timer :
       {&_buildTimeTimer, &_buildTimeWindowShowDelayTimer, &_waveRewardWindowShowDelayTimer}) {
    // The member is emptied before Stop runs, so anything that Stop sets off finds no timer here.
    if (*timer) std::exchange(*timer, nullptr)->Stop();
  }
  _currentWave = nullptr;
  _currentWaveNr = _completedWaveCount = _totalMonsterCountInWave = 0;
  _monstersToSpawn.clear();
  _spawnedMonsters.clear();
  _killedMonsters.clear();
  SetState(WaveState::None);
}

void WaveService::SetState(WaveState state) {
  // Stored before the event goes out, so a listener that asks for CurrentWaveState gets the new
  // one.
  _currentWaveState = state;
  EventBus<WaveStateChangedEvent>::Raise({state, _currentWaveNr});
}

int WaveService::MaxWaveCount() const {
  const LevelConfig* level = LevelExtensions::LastStartedLevelConfig();
  return level ? level->TotalWaveCount() : 0;
}

std::string WaveService::GetWaveText(bool getNextWave) const {
  const int waveNr = _currentWaveNr + (getNextWave ? 1 : 0);
  // With 10 waves and wave 9 current, asking for the next one gives the final text. Without a
  // level the maximum is 0, which also leads here.
  if (waveNr >= MaxWaveCount()) return finalWaveText.Resolve();
  return fmt::format("{} {}/{}", localizedWaveString.Resolve(), waveNr, MaxWaveCount());
}

void WaveService::StartFirstWave() {
  if (_currentWaveState == WaveState::None) StartNextWave();
}

void WaveService::StartNextWave() {
  const LevelConfig* level = LevelExtensions::LastStartedLevelConfig();
  // The number rises before StartBuildTime, because SetState sends it along with the state.
  const Wave* wave = level ? level->TryGetWaveByNr(++_currentWaveNr) : nullptr;
  if (!wave) return;

  _currentWave = wave;
  FillMonstersToSpawnList();
  StartBuildTime();
}

void WaveService::FillMonstersToSpawnList() {
  // The killed list must start empty too: AllMonstersKilled needs at least one entry in it, and an
  // old one would count for the new wave.
  _monstersToSpawn.clear();
  _spawnedMonsters.clear();
  _killedMonsters.clear();
  for (const WaveLane* lane : LevelExtensions::LastStartedLevelConfig()->RunningLanes(*_currentWave)) {
    for (const BaseMonsterConfig* monster : lane->Monsters()) _monstersToSpawn.push_back(monster->UnitId());
  }
  _totalMonsterCountInWave = static_cast<int>(_monstersToSpawn.size());
}

void WaveService::StartBuildTime() {
  SetState(WaveState::BuildTime);
  if (_buildTimeTimer) _buildTimeTimer->Stop();
  // The wave's own countdown plus the game mode's build time: 10 and 5 make 15 seconds.
  const float seconds = _currentWave->countdown + LevelExtensions::LastStartedGameMode()->GlobalBuildTime();
  _buildTimeTimer = CountdownTimer::Create("Count Down Timer", seconds)
                        ->OnSecond({this, &WaveService::OnWaveCountDownSecond})
                        ->OnComplete({this, &WaveService::OnWaveStarted});
  EventBus<WaveCountDownStartedEvent>::Raise({_buildTimeTimer, _currentWave});
  // Comes after the timer has been created, since the window is scheduled by its remaining
  // seconds.
  ScheduleBuildTimeWindow();
}

void WaveService::ScheduleBuildTimeWindow() {
  if (InGameServiceField<TutorialService>()->HasActiveTutorial()) return;
  const float secondsAfterWindow =
      static_cast<float>(_buildTimeTimer->IntSeconds()) - (buildTimeShowDelay + BuildTimeWindowSeconds);
  // The window is skipped when too little build time would follow it. With a show delay of 2, a
  // timer at 10 leaves 10 - (2 + 3) = 5 and is refused, while 11 leaves 6 and passes.
  if (secondsAfterWindow < MinSecondsAfterBuildTimeWindow) return;

  _buildTimeWindowShowDelayTimer =
      CountdownTimer::Create("Build Time Window Show Delay Timer", buildTimeShowDelay)->OnComplete([] {
        EventBus<InGameUiWindowRequestEvent>::Raise({IngameWindowId::BuildTimeWindow});
      });
  InGameServiceField<InGameUiService>()->StopAtLevelEnd(_buildTimeWindowShowDelayTimer);
}

void WaveService::OnWaveCountDownSecond() {
  EventBus<WaveCountDownEvent>::Raise(
      {_buildTimeTimer->IntSeconds(), _buildTimeTimer->CountdownPercent(), _currentWave});
}

void WaveService::ShortcutWaveCountDown() {
  if (_currentWaveState == WaveState::BuildTime && _buildTimeTimer) _buildTimeTimer->SetDuration(ShortcutSeconds);
}

void WaveService::AddCountDownDuration(float amount) {
  if (_currentWaveState == WaveState::BuildTime && _buildTimeTimer) {
    // Extends what is left, not the original length: 12 seconds left and an amount of 5 give 17.
    _buildTimeTimer->SetDuration(CountDownSeconds() + amount);
  }
}

void WaveService::HandleResourceAmountChange(ChangeType changeType) {
  // Earning never shortens the build time. Without a timer CountDownSeconds is 0, so that case
  // ends here as well.
  if (changeType != ChangeType::Spend || CountDownSeconds() <= MinSecondsForShortcut) return;
  if (!InGameServiceField<UnitService>()->CanAffordAnyThing()) ShortcutWaveCountDown();
}

void WaveService::OnWaveStarted() {
  // The state has to be Started before TryEndWave below, which ignores any other. The tracking
  // call also precedes it, because the wave's losses are measured from the health stored there.
  SetState(WaveState::Started);
  WaveTracking::TrackWaveStart();
  EventBus<WaveStartedEvent>::Raise({_currentWave});
  EventBus<WaveCountDownEndedEvent>::Raise();
  AppServiceField<SoundService>()->PlayUniqueSound(waveStartSoundId);

  // Spawning begins before the countdown ends, so every monster may be dead already.
  TryEndWave();
}

void WaveService::HandleUnitSpawn(const UnitController& unit) {
  if (unit.Faction() != Faction::Monsters) return;
  RemoveOne(_monstersToSpawn, unit.BaseConfig().UnitId());
  // A monster that was not on the waiting list is added all the same, so the wave waits for its
  // death too.
  _spawnedMonsters.push_back(unit.BaseConfig().UnitId());
}

void WaveService::HandleMonsterDeath(const UnitController& monster) {
  RemoveOne(_spawnedMonsters, monster.BaseConfig().UnitId());
  // Recorded before TryEndWave, which would not accept an empty killed list even with no monsters
  // left.
  _killedMonsters.push_back(monster.BaseConfig().UnitId());
  TryEndWave();
}

void WaveService::TryEndWave() {
  // A wave that is not the last stays in Started during the reward delay, so the number check
  // keeps another call from ending it twice.
  if (_currentWaveState != WaveState::Started || !AllMonstersKilled() || _endedWaveNr == _currentWaveNr) return;

  const bool isLastWave = IsLastWave();
  // Set before any event is raised, so a listener that leads back into TryEndWave is turned away.
  _endedWaveNr = _currentWaveNr;
  if (isLastWave) SetState(WaveState::AllWavesCleared);
  WaveTracking::TrackWaveComplete();
  _completedWaveCount = _endedWaveNr;
  EventBus<WaveEndedEvent>::Raise({_currentWave, isLastWave});

  if (isLastWave) {
    EventBus<AllWavesClearedEvent>::Raise({_completedWaveCount});
  } else {
    const float delay = InGameServiceField<WaveRewardService>()->OfferWindowShowDelay();
    _waveRewardWindowShowDelayTimer = CountdownTimer::Create("Wave Reward Window Show Delay Timer", delay)
                                          ->OnComplete({this, &WaveService::TryShowWaveRewardsScreen});
    InGameServiceField<InGameUiService>()->StopAtLevelEnd(_waveRewardWindowShowDelayTimer);
  }
}

void WaveService::TryShowWaveRewardsScreen() {
  // Before the first wave the number is 0, and the level need not be playing yet for a reward to
  // be offered.
  if (LevelExtensions::LastStartedLevelState() != LevelState::Playing && _currentWaveNr > 0) return;

  // A screen that is open already, such as a bought one, is followed by this one.
  const InGameServiceField<WaveRewardService> rewards;
  if (rewards->TryShowWaveRewardsScreen() || rewards->IsOfferScreenActive()) {
    // Holds the next wave back until WaveRewardShowCompleted is called.
    SetState(WaveState::WaveRewardSelection);
  } else if (_currentWaveState != WaveState::WaveRewardSelection) {
    StartNextWave();
  }
}

void WaveService::WaveRewardShowCompleted() {
  // In other states the call is ignored, so a screen that closes during a build time or a fight
  // does not skip a wave.
  if (_currentWaveState == WaveState::WaveRewardSelection || _currentWaveState == WaveState::None) StartNextWave();
}

}  // namespace ingame
