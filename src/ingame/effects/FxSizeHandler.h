#pragma once

#include "sdk/Prelude.h"

namespace engine {
class ParticleSystem;
}

namespace ingame {

/// Fits an area effect to a radius.
class FxSizeHandler final : public Component {
 public:
  void SetShaderRadius(float radius);

 private:
  /// These fill the area with one burst, as dense along the rim at any size.
  std::vector<Ref<ParticleSystem>> particleSystemsAdjustRadius;

  /// What draws the area itself. It is authored for radius 1, and scaled.
  Ref<Transform> particleSystemRenderer;

  FIELDS(Distinct(particleSystemsAdjustRadius), particleSystemRenderer)
};

}  // namespace ingame
