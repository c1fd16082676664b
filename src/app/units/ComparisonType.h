#pragma once

#include <optional>

namespace app {

enum class ComparisonType { Less, LessAndEqual, Equal, GreaterAndEqual, Greater };

/// Whether `value` is less than `threshold`, equal to it and so on. Nothing for a number that names no comparison.
constexpr std::optional<bool> Compare(int value, ComparisonType comparison, int threshold) {
  switch (comparison) {
    case ComparisonType::Less: return value < threshold;
    case ComparisonType::LessAndEqual: return value <= threshold;
    case ComparisonType::Equal: return value == threshold;
    case ComparisonType::GreaterAndEqual: return value >= threshold;
    case ComparisonType::Greater: return value > threshold;
  }
  return std::nullopt;
}

}  // namespace app
