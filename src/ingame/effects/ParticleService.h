#pragma once

#include "app/services/ServiceField.h"

namespace sdk {
template <class T>
class ComponentPoolDictionary;
}

namespace ingame {

class ParticleContainer;
class ProjectileHitParticle;

/// Plays a level's common effects: hits, made afresh; deaths, from pools; and the smoke and the burst of building,
/// which exist once each. A null template plays nothing.
class ParticleService final : public BaseService, public IInGameService {
 public:
  /// A radius of 0 leaves the effect at its authored size.
  void PlayProjectileParticle(const ProjectileHitParticle* effect, Vec2 position, float radius = 0.f);

  void PlayBuildingProgressParticle(Vec2 position);
  void PlayBuildingSpawnAnimationCompleteParticle(Vec2 position);
  void StopBuildParticle();

  /// Adds one instance to the effect's pool. An effect must be registered before it is played.
  void RegisterDeathParticle(ParticleContainer* effect);
  void PlayDeathParticle(ParticleContainer* effect, Vec2 position);

 private:
  void Initialize() override;
  void Dispose() override;

  Transform& Parent();
  ParticleContainer& Shared(Ref<ParticleContainer>& instance, const ParticleContainer& effect);

  Ref<ParticleContainer> smokeParticleTemplate;
  Ref<ParticleContainer> buildingSpawnAnimationCompleteParticleTemplate;
  Ref<ParticleContainer> _smokeParticleInstance;
  Ref<ParticleContainer> _buildingSpawnAnimationCompleteParticleInstance;
  Ref<Transform> _particleContainer;
  std::shared_ptr<ComponentPoolDictionary<ParticleContainer>> _deathParticlePool;

  FIELDS_WITH(BaseService, Required(smokeParticleTemplate), Required(buildingSpawnAnimationCompleteParticleTemplate))
};

}  // namespace ingame
