/*
 * Plays one hit effect, optionally sized first, and destroys its whole game object when the main
 * particle system reports that it has stopped.
 */
#include "ingame/effects/ProjectileHitParticle.h"

#include "engine/particles/ParticleSystem.h"
#include "ingame/effects/FxSizeHandler.h"
#include "sdk/logger/Logger.h"

namespace ingame {

REGISTER_TYPE(ProjectileHitParticle);

void ProjectileHitParticle::Play() {
  // The handler is attached before the system starts, so that even an immediate stop is heard.
  mainParticles->Stopped.Add({this, &ProjectileHitParticle::Release});
  mainParticles->Play();
}

void ProjectileHitParticle::Play(float size) {
  TrySetParticleSize(size);
  Play();
}

void ProjectileHitParticle::TrySetParticleSize(float size) {
  if (!isSizeChangeable) return;
  if (fxSizeHandler) {
    fxSizeHandler->SetShaderRadius(size);
  } else {
    Logger::LogError(this,
                     "Projectile Hit Particle was requested to play with a custom size but it does not have "
                     "FxSizeHandle script on it!");
  }
}

}  // namespace ingame
