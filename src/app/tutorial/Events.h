#pragma once

#include "sdk/events/EventBus.h"

namespace app {

class TutorialConfigBase;
class TutorialStepBase;

struct TutorialStartedEvent {
  const TutorialConfigBase* Tutorial = nullptr;
};

/// The step's logics are running, and it waits to be completed.
struct TutorialStepStartedEvent {
  const TutorialStepBase* Step = nullptr;
};

/// The step has ended, and the next is not yet active.
struct TutorialStepCompleteEvent {
  const TutorialStepBase* Step = nullptr;
};

struct TutorialStepSkipEvent {
  const TutorialStepBase* Step = nullptr;
};

struct TutorialCompletedEvent {
  const TutorialConfigBase* Tutorial = nullptr;
};

}  // namespace app
