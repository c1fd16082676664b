#include "sdk/extensions/Collections.h"

#include <numeric>

namespace sdk {

int MultiplyAll(std::span<const int> factors) {
  return static_cast<int>(std::accumulate(factors.begin(), factors.end(), 1u, std::multiplies<unsigned>()));
}

float MultiplyAll(std::span<const float> factors) {
  return std::accumulate(factors.begin(), factors.end(), 1.f, std::multiplies<>());
}

bool IsAllUnique(std::span<const std::string> items) {
  return std::set<std::string_view>(items.begin(), items.end()).size() == items.size();
}

}  // namespace sdk
