/*
 * Connects one spawn point in the scene to the wave events. Initialize sets up the marker, the
 * view and the spawn process, then registers the handlers. When a build time begins the process
 * prepares its lane and the marker announces it; the process hears the countdown ticks directly,
 * and the wave's start hides the marker. Disabling the point or resolving the level stops the
 * spawning.
 */
#include "ingame/waves/SpawnPointController.h"

#include "engine/animation/Animator.h"
#include "ingame/waves/SpawnProcess.h"
#include "ingame/waves/WavePreviewController.h"

namespace ingame {

REGISTER_TYPE(SpawnPointController);
ANIMATOR_PLAYS(SpawnPointController, spawnAnimator, SpawnProcess::SpawnState, SpawnProcess::ActivateState);

void SpawnPointController::Initialize(UnitSpawnInstructions unitSpawnInstructions) {
  const Vec2 position = GetTransform().Position();
  previewMarker->Initialize(position);

  // Read before the instructions are moved into the process below. The pointer stays in use
  // afterwards for the hidden check.
  _spawnLocator = unitSpawnInstructions.LocatorConfig;
  GetGameObject().SetName("Spawn Point " + _spawnLocator->locatorName);
  mainView->SetActive(!_spawnLocator->isHidden);
  hiddenView->SetActive(_spawnLocator->isHidden);
  _spawnProcess = MakeShared<SpawnProcess>(std::move(unitSpawnInstructions), position, *spawnAnimator);

  EventBus<WaveCountDownStartedEvent>::Register({this, &SpawnPointController::HandleWaveCountDownStarted});
  EventBus<WaveCountDownEvent>::Register({_spawnProcess.get(), &SpawnProcess::HandleWaveCountDown});
  EventBus<WaveStartedEvent>::Register({this, &SpawnPointController::HandleWaveStart});
  EventBus<LevelStateChangedEvent>::Register({this, &SpawnPointController::HandleLevelStateChange});
}

void SpawnPointController::OnDisable() {
  // A point that was never initialized has registered nothing, so there is nothing to undo.
  if (!_spawnProcess) return;

  EventBus<WaveCountDownStartedEvent>::Deregister({this, &SpawnPointController::HandleWaveCountDownStarted});
  EventBus<WaveCountDownEvent>::Deregister({_spawnProcess.get(), &SpawnProcess::HandleWaveCountDown});
  EventBus<WaveStartedEvent>::Deregister({this, &SpawnPointController::HandleWaveStart});
  EventBus<LevelStateChangedEvent>::Deregister({this, &SpawnPointController::HandleLevelStateChange});
  _spawnProcess->ForceStopSpawning();
}

void SpawnPointController::HandleWaveCountDownStarted(const WaveCountDownStartedEvent& event) {
  const WaveLane* lane = _spawnProcess->PrepareSpawnSequence(*event.Wave);
  // A hidden point prepares and spawns its lane as usual, but gives the player no warning.
  if (lane && !_spawnLocator->isHidden) previewMarker->Show(lane->WavePreview());
}

void SpawnPointController::HandleWaveStart() {
  previewMarker->Hide();
  _spawnProcess->HandleWaveStart();
}

void SpawnPointController::HandleLevelStateChange(const LevelStateChangedEvent& event) {
  if (event.IsLevelResolved()) _spawnProcess->ForceStopSpawning();
}

}  // namespace ingame
