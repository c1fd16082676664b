#pragma once

#include "sdk/Prelude.h"

namespace app {

/// Refuses an id that could not be told apart from its neighbours: "," separates the keys in the save's index, and "|"
/// an item type from its rarity.
inline void CheckId(std::string_view id) {
  if (id.find_first_of(",|") == std::string_view::npos) return;
  throw ContentError(fmt::format(R"(the id "{}" must hold no "," or "|")", id));
}

}  // namespace app
