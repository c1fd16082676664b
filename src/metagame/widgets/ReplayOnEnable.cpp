#include "engine/particles/ParticleSystem.h"
#include "engine/tween/TweenAnimation.h"
#include "sdk/Prelude.h"

namespace metagame {

/// Plays the tween animations and the particles of its object from their start, every time it is enabled.
class ReplayOnEnable final : public Component {
  void OnEnable() override {
    for (TweenAnimation* animation : GetGameObject().GetComponents<TweenAnimation>()) animation->Rebuild().Play();
    if (auto* particles = GetComponent<ParticleSystem>()) particles->Play();
  }
};

REGISTER_TYPE(ReplayOnEnable);

}  // namespace metagame
