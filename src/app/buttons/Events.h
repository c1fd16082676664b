#pragma once

#include "sdk/id/HashedKey.h"

namespace app {

/// A button was clicked, and its action has run.
struct ButtonClickedEvent {
  sdk::HashedKey HashedKey;

  bool operator==(const ButtonClickedEvent&) const = default;
};

}  // namespace app
