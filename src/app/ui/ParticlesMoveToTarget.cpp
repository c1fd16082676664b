/*
 * Emits particles from a point and steers each one into a target once its delay is over.
 * EmitParticles stores the target and the callbacks and starts the systems; OnUpdate then moves
 * the particles, reports arrivals and completes when no system plays any more.
 */
#include "app/ui/ParticlesMoveToTarget.h"

#include "engine/particles/ParticleSystem.h"

namespace app {

REGISTER_TYPE(ParticlesMoveToTarget);

void ParticlesMoveToTarget::EmitParticles(int count, Vec2 fromPosition, Transform* targetTransform,
                                          Callback<> onParticleReachedTarget, Callback<> onComplete) {
  _targetTransform = targetTransform;
  _onParticleReachedTarget = std::move(onParticleReachedTarget);
  _onComplete = std::move(onComplete);
  _activeParticleSystems = sourceParticleSystems;
  _startPositions.clear();
  GetTransform().SetPosition(fromPosition);
  // Also keeps the interval below from a division by zero. The systems already count as active, so
  // OnUpdate still calls onComplete once none of them plays.
  if (count <= 0) return;

  for (const auto& system : sourceParticleSystems) {
    std::vector<Burst> bursts = system->Bursts();
    if (bursts.empty()) bursts.emplace_back();
    // One particle for each cycle, spread over emissionTime: 10 in 0.5 seconds gives one every
    // 0.05. Each system emits the full count, so two systems give 20 arrivals.
    bursts.front() = {.count = 1, .cycles = count, .interval = emissionTime / static_cast<float>(count)};
    system->Stop();
    system->SetBursts(std::move(bursts));
    system->Play();
  }
}

void ParticlesMoveToTarget::OnUpdate() {
  if (_activeParticleSystems.empty()) return;
  if (_targetTransform) _targetPosition = _targetTransform->Position();

  int arrivals = 0;
  for (const auto& system : _activeParticleSystems) arrivals += MoveParticles(*system);
  // Called after the loop, since a callback that emits again replaces the list the loop goes over.
  for (int i = 0; i < arrivals; ++i) _onParticleReachedTarget();

  std::erase_if(_activeParticleSystems, [](const auto& system) { return !system || !system->IsPlaying(); });
  if (!_activeParticleSystems.empty()) return;
  _startPositions.clear();
  // Comes last, so that a new emission started from it is not cleared.
  _onComplete();
}

/// Gives how many have arrived.
int ParticlesMoveToTarget::MoveParticles(ParticleSystem& system) {
  int arrivals = 0;
  for (Particle& particle : system.Particles()) {
    if (particle.RemainingLifetime() > 0.f && Fly(system, particle)) ++arrivals;
  }
  return arrivals;
}

/// True when the particle has arrived.
bool ParticlesMoveToTarget::Fly(ParticleSystem& system, Particle& particle) {
  // The particle's age less the delay: with a lifetime of 3, a delay of 0.5 and 2.25 remaining, it
  // has flown for 0.25 seconds.
  const float flightTime = system.Lifetime().max - movementDelay - particle.RemainingLifetime();
  if (flightTime <= 0.f) return false;

  // try_emplace keeps the position from the first flying frame; later frames find it there.
  const auto start = _startPositions.try_emplace({system.GetHandle(), particle.id}, system.WorldPositionOf(particle));
  const float progress = flightTime / desiredDuration;
  particle.velocity = Vec2(0.f);
  // Starts slowly and speeds up: halfway through the time the particle has covered 2^-5, about 3%
  // of the way, and at the end all of it.
  system.SetWorldPosition(particle, Lerp(start.first->second, _targetPosition, std::exp2(10.f * progress - 10.f)));
  if (progress < 1.f) return false;
  particle.Kill();
  return true;
}

}  // namespace app
