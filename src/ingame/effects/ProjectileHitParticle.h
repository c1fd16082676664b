#pragma once

#include "sdk/Prelude.h"

namespace engine {
class ParticleSystem;
}

namespace ingame {

class FxSizeHandler;

/// The effect of one hit. It destroys itself once it has played.
class ProjectileHitParticle final : public Component {
 public:
  void Play();
  void Play(float size);
  void TrySetParticleSize(float size);

 private:
  void Release() { Destroy(&GetGameObject()); }

  Ref<ParticleSystem> mainParticles;
  bool isSizeChangeable = false;
  Ref<FxSizeHandler> fxSizeHandler;

  FIELDS(Required(mainParticles), isSizeChangeable, fxSizeHandler)
};

}  // namespace ingame
