/*
 * Resizes an area effect by scaling what draws it and giving its particle systems a matching
 * radius and burst.
 */
#include "ingame/effects/FxSizeHandler.h"

#include "engine/particles/ParticleSystem.h"

namespace ingame {
namespace {

constexpr float ParticlesPerUnitOfRadius = 7.f;

}  // namespace

REGISTER_TYPE(FxSizeHandler);

void FxSizeHandler::SetShaderRadius(float radius) {
  if (particleSystemRenderer) particleSystemRenderer->SetLocalScale(radius);
  for (const auto& system : particleSystemsAdjustRadius) {
    // A radius of 2.5 gives 17 particles, since 17.5 is truncated.
    system->SetBursts({{.count = TruncateToInt(radius * ParticlesPerUnitOfRadius), .interval = 0.01f}});
    system->SetRadius(radius);
  }
}

}  // namespace ingame
