/*
 * Runs the decorations of one flight and plays their particles. A DecorationChain makes one
 * decoration from each config and passes it every hit, and the decoration's own logic decides
 * whether a splash is shown. The decorations reach the particle service through one field.
 */
#include "ingame/projectiles/Decorations.h"

#include "app/services/ServiceField.h"
#include "ingame/effects/ParticleService.h"
#include "ingame/projectiles/ProjectileController.h"

namespace ingame {
namespace {

InGameServiceField<ParticleService> particleService;

}  // namespace

void BaseProjectileHitDecoration::Hit(UnitController& target, ProjectileController& projectile) {
  // Taken first, since the hit may end the wave and send the projectile back to its pool.
  const Vec2 position = projectile.Position();
  if (!IsCustomHitLogicSuccess(target, projectile)) return;
  // A decoration without an area passes a radius of 0.
  particleService->PlayProjectileParticle(_baseConfig.splashFx, position, AreaRadius().value_or(0.f));
}

void BaseProjectileHitDecoration::PlayMissParticle(Vec2 position) const {
  particleService->PlayProjectileParticle(_baseConfig.missFx, position);
}

DecorationChain::DecorationChain(const HitBehaviour& behaviour) {
  for (const BaseProjectileDecorationConfig* config : behaviour) {
    _decorations.push_back(config->ProjectileHitDecoration());
  }
}

void DecorationChain::Hit(UnitController& target, ProjectileController& projectile) {
  // Completed decorations are called too, so each must check its own limits.
  for (const auto& decoration : _decorations) decoration->Hit(target, projectile);
}

bool DecorationChain::IsAllComplete() const {
  // True for an empty chain as well.
  return std::ranges::all_of(_decorations, &BaseProjectileHitDecoration::IsComplete);
}

void DecorationChain::PlayMissParticle(Vec2 position) const {
  // One miss shows one particle, that of the first decoration, however many there are.
  if (!_decorations.empty()) _decorations.front()->PlayMissParticle(position);
}

std::optional<float> DecorationChain::AreaRadius() const {
  for (const auto& decoration : _decorations) {
    if (const auto radius = decoration->AreaRadius()) return radius;
  }
  return std::nullopt;
}

}  // namespace ingame
