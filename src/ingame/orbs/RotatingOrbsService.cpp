/*
 * Takes rings from pools keyed by their template, starts them round a unit and files them under
 * the unit's handle. A ring stays filed while it shrinks, and its stop callback takes it out and
 * returns it to its pool. When a unit's rings are stopped, the configs of those still running are
 * kept, and a respawn starts them again.
 */
#include "ingame/orbs/RotatingOrbsService.h"

#include "ingame/orbs/RotatingOrbConfig.h"
#include "ingame/units/UnitController.h"
#include "sdk/logger/Logger.h"

namespace ingame {

REGISTER_TYPE(RotatingOrbsService);

void RotatingOrbsService::Initialize() {
  for (const RotatingOrbConfig* config : allRotatingOrbConfigs) {
    if (config->orbTemplate) {
      _orbRotationControllerPool.AddPool(1, config->orbTemplate);
    } else {
      Logger::LogError(this, "The ring template of " + config->Name() + " is missing");
    }
  }
}

void RotatingOrbsService::Dispose() {
  _orbRotationControllerPool.ClearAllPools();
  _activeOrbDictionary.clear();
  _deadUnitOrbsDictionary.clear();
}

void RotatingOrbsService::AddRotatingOrbsToUnit(UnitController& unit, const RotatingOrbConfig& config) {
  OrbRotationController* ring = _orbRotationControllerPool.GetItem(config.orbTemplate);
  if (!ring) return;
  // The callback keeps the unit's handle, not the unit, which is all that ReturnToPool needs to
  // find the entry.
  ring->StartRotatingAround(unit, config,
                            {ring, [this, ring, owner = unit.GetHandle()] { ReturnToPool(owner, *ring); }});

  // The new ring is not filed yet, so it can't be the one that makes room. With a limit of 1 and
  // one ring running, that ring shrinks and the new one takes its place.
  const Rings running = RunningRingsOf(unit);
  if (!running.empty() && std::ssize(running) >= activeOrbLimit) running.front()->StopRotating(false);
  _activeOrbDictionary[unit.GetHandle()].emplace_back(ring);
}

void RotatingOrbsService::StopAllRotatingOrbs(const UnitController& unit) {
  if (!_activeOrbDictionary.contains(unit.GetHandle())) return;

  auto& remembered = _deadUnitOrbsDictionary[unit.GetHandle()];
  remembered.clear();
  for (const OrbRotationController* ring : RunningRingsOf(unit)) remembered.push_back(&ring->Config());
  // Loops over a copy, since the stop callback erases the ring from the stored list.
  for (OrbRotationController* ring : Rings(_activeOrbDictionary[unit.GetHandle()])) ring->StopRotating(true);
}

void RotatingOrbsService::OnUnitRespawn(UnitController& unit) {
  // Taking the entry out means that a second respawn without another stop adds nothing.
  const auto entry = _deadUnitOrbsDictionary.extract(unit.GetHandle());
  if (!entry) return;
  for (const RotatingOrbConfig* config : entry.mapped()) AddRotatingOrbsToUnit(unit, *config);
}

RotatingOrbsService::Rings RotatingOrbsService::RunningRingsOf(const UnitController& unit) {
  Rings rings = _activeOrbDictionary[unit.GetHandle()];
  std::erase_if(rings, [](const OrbRotationController* ring) { return ring->IsShrinking(); });
  return rings;
}

void RotatingOrbsService::ReturnToPool(Handle unit, OrbRotationController& ring) {
  const auto entry = _activeOrbDictionary.find(unit);
  if (entry == _activeOrbDictionary.end()) return;  // The level is over.
  std::erase(entry->second, &ring);
  // An empty entry is dropped, so StopAllRotatingOrbs leaves early for a unit whose rings have
  // gone.
  if (entry->second.empty()) _activeOrbDictionary.erase(entry);
  _orbRotationControllerPool.ReturnItemBackToPool(ring.Config().orbTemplate, ring);
}

}  // namespace ingame
