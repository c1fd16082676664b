#pragma once

#include "sdk/events/EventBus.h"

namespace ingame {

/// Asks for the highlight to close in on the HighlightTargetObject with this id.
struct StartHighlightRequest {
  std::string HighlightId;
  bool Follow = false;
};

/// May come when nothing is highlighted.
struct StopHighlightRequest {};

/// Draws the tutorial's dotted line from one object to another.
struct ShowDottedLineEvent {
  Ref<Transform> FromTransform;
  Ref<Transform> ToTransform;
};

/// Takes the dotted line away.
struct HideDottedLineEvent {};

}  // namespace ingame
