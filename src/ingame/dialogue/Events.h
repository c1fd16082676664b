#pragma once

#include "sdk/events/EventBus.h"

namespace ingame {

class DialogueConfig;

/// Asks for a dialogue to be played. Ignored while another runs.
struct DialogueRequestEvent {
  const ingame::DialogueConfig* DialogueConfig = nullptr;
};

/// Its first line is showing.
struct DialogueStartedEvent {
  const ingame::DialogueConfig* DialogueConfig = nullptr;
};

/// A line is about to be shown. Lines count from 0.
struct DialogueStepStartedEvent {
  const ingame::DialogueConfig* DialogueConfig = nullptr;
  int DialogueIndex = 0;
};

/// One line of a dialogue has been read.
struct DialogueStepCompleteEvent {
  const ingame::DialogueConfig* DialogueConfig = nullptr;
  int DialogueIndex = 0;
};

/// A dialogue has ended.
struct DialogueCompletedEvent {
  const ingame::DialogueConfig* DialogueConfig = nullptr;
};

}  // namespace ingame
