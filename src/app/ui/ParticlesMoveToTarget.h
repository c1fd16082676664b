#pragma once

#include "sdk/Prelude.h"

namespace engine {
class ParticleSystem;
struct Particle;
}  // namespace engine

namespace app {

/// Throws out a few particles and then flies them into a target, as coins into their counter. A new emission takes
/// over the one that is running. The particles must live longer than `movementDelay` and `desiredDuration` together.
class ParticlesMoveToTarget final : public Component {
 public:
  void EmitParticles(int count, Vec2 fromPosition, Transform* targetTransform, Callback<> onParticleReachedTarget,
                     Callback<> onComplete);

  float MovementDelay() const { return movementDelay; }

 private:
  void OnUpdate() override;
  int MoveParticles(ParticleSystem& system);
  bool Fly(ParticleSystem& system, Particle& particle);

  std::vector<Ref<ParticleSystem>> sourceParticleSystems;
  float movementDelay = 0.5f;
  float emissionTime = 0.5f;
  float desiredDuration = 1.f;

  Ref<Transform> _targetTransform;
  Vec2 _targetPosition{0.f};
  Callback<> _onParticleReachedTarget;
  Callback<> _onComplete;
  std::vector<Ref<ParticleSystem>> _activeParticleSystems;

  /// Where each flying particle set out, by its system and its id.
  std::map<std::pair<Handle, std::uint32_t>, Vec2> _startPositions;

  FIELDS(Distinct(Required(sourceParticleSystems)), Within(movementDelay, 0, 60), Within(emissionTime, 0, 60),
         Within(desiredDuration, 0, 60))
};

}  // namespace app
