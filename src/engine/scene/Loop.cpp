/*
 * Runs each frame as a fixed sequence of phases, with tickers, tasks and destruction between them;
 * each phase's functions come from one table that Add fills.
 */
#include "engine/scene/Loop.h"

#include <map>

#include "engine/core/Application.h"
#include "engine/core/DateTime.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/scene/Scenes.h"

namespace engine {
namespace {

std::multimap<int, void (*)()>& FunctionsOf(Phase phase) {
  // Built on the first call, so Add works during static initialization, whatever order the source
  // files are initialized in.
  static std::map<Phase, std::multimap<int, void (*)()>> functions;
  return functions[phase];
}

void Run(Phase phase) {
  for (const auto& [order, function] : FunctionsOf(phase)) Log::Guard("the frame", function);
}

}  // namespace

// Equal orders run as they were added: orders 0, 0, -1 run third, first, second.
void Loop::Add(Phase phase, void (*function)(), int order) { FunctionsOf(phase).emplace(order, function); }

void Loop::Step(float realSeconds) {
  Clock::Advance(FromSeconds(realSeconds));
  Time::BeginFrame(realSeconds);
  Run(Phase::Input);

  // The body may run several times in a frame or not at all, so Physics functions can't count
  // frames.
  while (Time::NextFixedStep()) {
    Ticker::RunFixedUpdates();
    Run(Phase::Physics);
    Tasks::ResumeAfterFixedStep();
  }
  Run(Phase::Smoothing);

  Ticker::RunUpdates();
  Tasks::ResumeDue();
  Run(Phase::Tweens);
  Run(Phase::Animators);
  Run(Phase::Particles);
  Ticker::RunLateUpdates();
  Run(Phase::Layout);
  Run(Phase::Draw);

  DestroyDueObjects();
  detail::Coroutine::DropOrphans();
  FreeRetiredObjects();
  Run(Phase::FrameEnd);
}

void Loop::Shutdown() {
  Application::AnnounceQuit();
  // Loaded scenes go newest first, then the persistent one, all before the tasks are shut down.
  Scenes::UnloadAll();
  Tasks::Shutdown();
  Run(Phase::FrameEnd);
  Run(Phase::Shutdown);
  FreeRetiredObjects();
}

}  // namespace engine
