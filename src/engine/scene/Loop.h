#pragma once

#include "engine/core/Registration.h"

/// Has the loop call a function in a phase of every frame: `RUN_IN_PHASE(Phase::Tweens, UpdateTweens);`.
/// Within a phase, functions run by a rising third argument, 0 by default.
#define RUN_IN_PHASE(...) RUN_AT_START(::engine::Loop::Add(__VA_ARGS__))

namespace engine {

/// The points of a frame at which the engine's modules do their work, in order.
enum class Phase {
  Input,
  Physics,    // in each fixed step, after the components' fixed updates
  Smoothing,  // after the last fixed step; the components' updates and the due tasks follow
  Tweens,
  Animators,
  Particles,  // the components' late updates follow
  Layout,
  Draw,      // deferred destruction follows
  FrameEnd,  // also once more at shutdown
  Shutdown,  // once, after the scenes have gone
};

/// The frame. It knows no window and no real clock: whoever runs the game says how much time has passed.
namespace Loop {

void Add(Phase phase, void (*function)(), int order = 0);

/// Runs one frame.
void Step(float realSeconds);

/// Announces the quit, disables and destroys every object, and drops every task.
void Shutdown();

}  // namespace Loop
}  // namespace engine
