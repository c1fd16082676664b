/*
 * Turns one lane of a wave into a chain of timers that spawn its monsters. PrepareSpawnSequence
 * drops what is left of the previous wave, counts the monsters and appends the timers without
 * starting them. The countdown ticks, or the wave's start at the latest, begin the animator's
 * warm-up and the chain. The lane pointer marks the process as armed: while it is null, ticks,
 * starts and spawns are ignored.
 */
#include "ingame/waves/SpawnProcess.h"

#include "engine/animation/Animator.h"
#include "ingame/units/UnitService.h"
#include "sdk/logger/Logger.h"

namespace ingame {
namespace {

constexpr int WarmupDuration = 2;

/// Unlike a countdown that is made with its duration, it waits to be started.
CountdownTimer::Ptr StoppedCountdown(std::string name, float duration, int loopCount = 1) {
  return CountdownTimer::Create(std::move(name), 0.f, loopCount)->SetDuration(duration);
}

}  // namespace

UnitSpawnInstructions::UnitSpawnInstructions(const std::vector<Wave>& waves, const SpawnLocatorConfig& locatorConfig)
    : LocatorConfig(&locatorConfig) {
  for (const Wave& wave : waves) {
    for (const WaveLane& lane : wave.lanes) {
      // Lanes without groups are left out, which lets TryWarmUp read the first group unchecked.
      // The map points into the given waves, so they must outlive it.
      if (lane.location != LocatorConfig || lane.groups.empty()) continue;
      if (SpawnInstructionDictionary.emplace(wave.waveNr, &lane).second) continue;
      Logger::LogError(this, fmt::format("You are trying to add the same spawn point more than one Spawner with name: "
                                         "{} in Wave: {} ! Only the first one will be used.",
                                         locatorConfig.Name(), wave.waveNr));
    }
  }
}

SpawnProcess::SpawnProcess(UnitSpawnInstructions instructions, Vec2 position, Animator& animator)
    : _instructions(std::move(instructions)), _position(position), _spawnAnimator(&animator) {}

const WaveLane* SpawnProcess::PrepareSpawnSequence(const Wave& wave) {
  ForceStopSpawning();
  const auto found = _instructions.SpawnInstructionDictionary.find(wave.waveNr);
  if (found == _instructions.SpawnInstructionDictionary.end()) return nullptr;

  _monstersLeftToSpawn = found->second->Monsters().size();
  // The lane pointer is still null here, so a wave without monsters leaves the process unarmed.
  if (_monstersLeftToSpawn == 0) return nullptr;

  _laneToSpawn = found->second;
  int groupIndex = 0;
  for (const WaveGroup& group : _laneToSpawn->groups) {
    AppendGroup(group, fmt::format("Spawner_{}_Group_{}", _instructions.LocatorConfig->locatorName, groupIndex++));
  }
  return _laneToSpawn;
}

void SpawnProcess::AppendGroup(const WaveGroup& group, const std::string& timerName) {
  _spawnCountDownSequence.Append(StoppedCountdown(timerName, group.delay));
  if (!group.monsterGroup) return;

  int stepIndex = 0;
  for (const MonsterGroupConfig::Step& step : group.monsterGroup->steps) {
    const std::string stepName = fmt::format("{}_Step_{}", timerName, stepIndex++);
    // A timer without loops would loop for ever.
    if (!step.Spawns()) continue;
    // The timer loops once per monster, so a count of 3 spawns three. The callback refers to the
    // step itself, so the config must outlive the chain.
    _spawnCountDownSequence.Append(StoppedCountdown(stepName, step.interval, step.count)
                                       ->WithStartDelay(step.delay)
                                       ->OnLoop({this, [this, &step] { SpawnMonster(*step.monsterConfig); }}));
  }
}

void SpawnProcess::HandleWaveCountDown(const WaveCountDownEvent& event) {
  if (!_laneToSpawn) return;
  if (event.Second <= WarmupDuration) TryWarmUp();
  if (event.Second <= 0) _spawnCountDownSequence.Start();
}

void SpawnProcess::HandleWaveStart() {
  if (!_laneToSpawn) return;
  TryWarmUp();
  // After a full countdown the tick for 0 has already called this, so starting must tolerate a
  // repeat.
  _spawnCountDownSequence.Start();
}

void SpawnProcess::TryWarmUp() {
  if (_warmUpTimer) return;
  // Waits as long as the first group, but from the tick for 2 instead of 0. With a delay of 5
  // seconds both waits last 5, and the animator becomes active about 2 seconds before that delay
  // ends.
  _warmUpTimer = StoppedCountdown("Spawner Warm-up", _laneToSpawn->groups.front().delay)
                     ->OnComplete({this, [this] { _spawnAnimator->SetBool(ActivateState, true); }});
  _warmUpTimer->Start();
}

void SpawnProcess::SpawnMonster(const BaseMonsterConfig& config) {
  if (!_laneToSpawn) return;
  _spawnAnimator->SetTrigger(SpawnState);
  _unitService->SpawnMonster(config, _position);
  // The chain is not cleared here, as this runs inside one of its callbacks; the next preparation
  // does that.
  if (--_monstersLeftToSpawn == 0) CompleteSpawning();
}

void SpawnProcess::ForceStopSpawning() {
  _spawnCountDownSequence.Pause();
  _spawnCountDownSequence.Clear();
  CompleteSpawning();
}

void SpawnProcess::CompleteSpawning() {
  _laneToSpawn = nullptr;
  // The timer also serves as the mark that warm-up has begun, so it must be emptied for the next
  // wave.
  if (_warmUpTimer) std::exchange(_warmUpTimer, nullptr)->Stop();
  if (_spawnAnimator) _spawnAnimator->SetBool(ActivateState, false);
}

}  // namespace ingame
