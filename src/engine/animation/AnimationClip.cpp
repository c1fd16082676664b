#include "engine/animation/AnimationClip.h"

#include <algorithm>

#include "engine/render/Sprite.h"

namespace engine {

REGISTER_TYPE(AnimationClip, AnimationSet);

void AnimationClip::OnLoaded() {
  if (length <= 0.f) throw ContentError("\"length\" must be above 0");
  if (std::ranges::any_of(events, [](float moment) { return moment < 0.f || moment > 1.f; })) {
    throw ContentError("\"events\" are fractions of the clip, from 0 to 1");
  }
}

void AnimationSet::OnLoaded() {
  const auto expectState = [this](const std::string& name) {
    if (!name.empty() && std::ranges::count(states, name, &AnimationState::name) != 1) {
      throw ContentError("there must be exactly one state named \"" + name + "\"");
    }
  };

  expectState(fallback);
  for (const AnimationState& state : states) {
    if (!state.clip) throw ContentError("the state \"" + state.name + "\" has no \"clip\"");
    expectState(state.name);
    expectState(state.over);
  }
}

}  // namespace engine
