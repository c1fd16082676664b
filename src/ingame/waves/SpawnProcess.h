#pragma once

#include "app/services/ServiceField.h"
#include "ingame/waves/Events.h"

namespace engine {
class Animator;
}

namespace ingame {

class UnitService;

/// The lanes that start at one spawn point.
struct UnitSpawnInstructions {
  /// Of two lanes in one wave the first counts, and an error is logged.
  UnitSpawnInstructions(const std::vector<Wave>& waves, const SpawnLocatorConfig& locatorConfig);

  /// By wave number.
  std::map<int, const WaveLane*> SpawnInstructionDictionary;
  const SpawnLocatorConfig* LocatorConfig;
};

/// Sends a lane's monsters out of a spawn point, on a chain of timers that the build countdown sets off.
class SpawnProcess final : public Object {
 public:
  /// What it plays on its spawn point's animator: a pulse at each monster, and a loop while the wave is on.
  static constexpr char SpawnState[] = "Spawn";
  static constexpr char ActivateState[] = "Activate";

  SpawnProcess(UnitSpawnInstructions instructions, Vec2 position, Animator& animator);

  /// Gets ready for a wave, and gives its lane; null when nothing starts here in that wave.
  const WaveLane* PrepareSpawnSequence(const Wave& wave);
  void HandleWaveCountDown(const WaveCountDownEvent& event);

  /// Starts what a countdown too short for its last whole second left unstarted.
  void HandleWaveStart();
  void ForceStopSpawning();

 private:
  void AppendGroup(const WaveGroup& group, const std::string& timerName);
  void TryWarmUp();
  void SpawnMonster(const BaseMonsterConfig& config);
  void CompleteSpawning();

  UnitSpawnInstructions _instructions;
  Vec2 _position;
  Ref<Animator> _spawnAnimator;
  const WaveLane* _laneToSpawn = nullptr;
  std::size_t _monstersLeftToSpawn = 0;
  CountdownTimer::Ptr _warmUpTimer;
  CountDownSequence _spawnCountDownSequence;
  InGameServiceField<UnitService> _unitService;
};

}  // namespace ingame
