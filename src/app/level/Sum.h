#pragma once

#include <functional>

namespace app {

/// Adds up what `valueOf` gives for each item.
auto Sum(const auto& items, auto valueOf) {
  std::decay_t<decltype(std::invoke(valueOf, items.front()))> sum{};
  for (const auto& item : items) sum += std::invoke(valueOf, item);
  return sum;
}

}  // namespace app
