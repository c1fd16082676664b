/*
 * Plays effects at a position, with three kinds of ownership. Each projectile hit gets a new
 * instance, the two building effects reuse one shared instance apiece, and death effects are
 * borrowed from a pool and returned when they complete. Instances are placed under one container
 * object, created on first use.
 */
#include "ingame/effects/ParticleService.h"

#include "ingame/effects/ParticleContainer.h"
#include "ingame/effects/ProjectileHitParticle.h"
#include "sdk/pool/ComponentPool.h"

namespace ingame {

REGISTER_TYPE(ParticleService);

void ParticleService::Initialize() {
  _deathParticlePool = std::make_shared<ComponentPoolDictionary<ParticleContainer>>();
}

void ParticleService::Dispose() { _deathParticlePool->ClearAllPools(); }

void ParticleService::PlayProjectileParticle(const ProjectileHitParticle* effect, Vec2 position, float radius) {
  if (!effect) return;
  ProjectileHitParticle& hit = Instantiate(*effect, position, &Parent());
  // A radius of 0 stands for no radius given, and the effect plays without one.
  if (radius != 0.f) {
    hit.Play(radius);
  } else {
    hit.Play();
  }
}

void ParticleService::PlayBuildingProgressParticle(Vec2 position) {
  ParticleContainer& smoke = Shared(_smokeParticleInstance, *smokeParticleTemplate);
  smoke.GetTransform().SetPosition(position);
  // Unforced, so smoke that is already playing just moves to the new position; the burst below is
  // forced and starts over.
  smoke.Play(/*force=*/false, /*restart=*/true);
}

void ParticleService::PlayBuildingSpawnAnimationCompleteParticle(Vec2 position) {
  ParticleContainer& burst =
      Shared(_buildingSpawnAnimationCompleteParticleInstance, *buildingSpawnAnimationCompleteParticleTemplate);
  burst.GetTransform().SetPosition(position);
  burst.Play(/*force=*/true, /*restart=*/true);
}

void ParticleService::StopBuildParticle() {
  if (_smokeParticleInstance) _smokeParticleInstance->Stop();
}

void ParticleService::RegisterDeathParticle(ParticleContainer* effect) {
  if (effect) _deathParticlePool->AddPool(1, effect);
}

void ParticleService::PlayDeathParticle(ParticleContainer* effect, Vec2 position) {
  if (!effect) return;
  const Ref<ParticleContainer> instance = _deathParticlePool->GetItem(effect);
  if (!instance) return;
  instance->GetTransform().SetParent(&Parent());
  instance->GetTransform().SetPosition(position);
  // An unforced play works on a reused instance because its last completion cleared the playing
  // flag.
  instance->Play();

  const auto release = [this, effect = Ref(effect), instance] {
    _deathParticlePool->ReturnItemBackToPool(effect, *instance);
    // Without this the instance would keep its listener in the pool, and its next completion would
    // return it twice.
    instance->CleanOnCompleteAction();
  };
  instance->AddOnCompleteListener({this, release});
}

Transform& ParticleService::Parent() {
  if (!_particleContainer) _particleContainer = &GameObject::Create("Particle Container").GetTransform();
  return *_particleContainer;
}

ParticleContainer& ParticleService::Shared(Ref<ParticleContainer>& instance, const ParticleContainer& effect) {
  if (!instance) instance = &Instantiate(effect, &Parent());
  return *instance;
}

}  // namespace ingame
