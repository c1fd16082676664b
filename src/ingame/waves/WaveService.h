#pragma once

#include "app/services/ServiceField.h"
#include "app/sound/SoundId.h"
#include "engine/text/Localization.h"
#include "ingame/waves/Events.h"

namespace ingame {

class UnitController;
enum class ChangeType;

/// Runs a level's waves: counts each build time down, keeps track of the monsters and decides when a wave is over.
/// The spawn points follow its events and do the spawning.
class WaveService final : public BaseService, public IInGameService {
 public:
  WaveState CurrentWaveState() const { return _currentWaveState; }

  /// From 1; 0 before the first wave.
  int CurrentWaveNr() const { return _currentWaveNr; }
  int CompletedWaveCount() const { return _completedWaveCount; }
  int MaxWaveCount() const;
  /// The wave that is counting down or running; none before the first.
  const Wave* CurrentWave() const { return _currentWave; }
  bool IsLastWave() const { return _currentWave && _currentWave->waveNr == MaxWaveCount(); }

  /// "Wave 3/10", or the text for the last wave.
  std::string GetWaveText(bool getNextWave) const;

  int TotalMonsterCountInWave() const { return _totalMonsterCountInWave; }
  const std::vector<std::string>& MonstersToSpawn() const { return _monstersToSpawn; }
  bool IsSpawning() const { return !_monstersToSpawn.empty(); }
  int MonstersLeft() const { return static_cast<int>(_spawnedMonsters.size() + _monstersToSpawn.size()); }
  bool AllMonstersKilled() const { return MonstersLeft() == 0 && !_killedMonsters.empty(); }

  float CountDownSeconds() const { return _buildTimeTimer ? _buildTimeTimer->Seconds() : 0.f; }
  bool IsCountDownActive() const { return CountDownSeconds() > 0.f; }
  void ShortcutWaveCountDown();

  /// Only during a build time.
  void AddCountDownDuration(float amount);

  /// Only before any wave has begun.
  void StartFirstWave();
  void StartNextWave();

  /// Goes on to the next wave when there is no reward to offer.
  void TryShowWaveRewardsScreen();
  void WaveRewardShowCompleted();

  /// Cuts the build time short once the player has spent so much that nothing more can be built.
  void HandleResourceAmountChange(ChangeType changeType);
  void HandleUnitSpawn(const UnitController& unit);
  void HandleMonsterDeath(const UnitController& monster);

  void DebugSetWaveCountToMax() { _completedWaveCount = MaxWaveCount(); }
  void DebugSetWaveCountTo(int count) { _completedWaveCount = count; }

 private:
  void Initialize() override;
  void Dispose() override;
  void SetState(WaveState state);
  void FillMonstersToSpawnList();
  void StartBuildTime();
  void ScheduleBuildTimeWindow();
  void OnWaveCountDownSecond();
  void OnWaveStarted();
  void TryEndWave();

  PositionalText<0> finalWaveText;
  PositionalText<0> localizedWaveString;
  SoundId waveStartSoundId;
  float buildTimeShowDelay = 2.f;

  WaveState _currentWaveState = WaveState::None;
  const Wave* _currentWave = nullptr;
  int _currentWaveNr = 0;
  int _endedWaveNr = 0;
  int _completedWaveCount = 0;
  int _totalMonsterCountInWave = 0;
  std::vector<std::string> _monstersToSpawn;
  std::vector<std::string> _spawnedMonsters;
  std::vector<std::string> _killedMonsters;
  CountdownTimer::Ptr _buildTimeTimer;
  CountdownTimer::Ptr _buildTimeWindowShowDelayTimer;
  CountdownTimer::Ptr _waveRewardWindowShowDelayTimer;

  FIELDS_WITH(BaseService, finalWaveText, localizedWaveString, waveStartSoundId, Within(buildTimeShowDelay, 0, 60))
};

}  // namespace ingame
