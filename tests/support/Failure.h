#pragma once

#include <fmt/format.h>

#include <stdexcept>

namespace playtest {

/// The game did not do what a test or a script expected of it.
class Failure : public std::runtime_error {
 public:
  template <typename... Args>
  explicit Failure(fmt::format_string<Args...> format, Args&&... args)
      : std::runtime_error(fmt::format(format, std::forward<Args>(args)...)) {}
};

}  // namespace playtest
