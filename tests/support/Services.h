#pragma once

#include <string>
#include <vector>

namespace test {

/// Asset paths, by context.
struct Services {
  std::vector<std::string> app;
  std::vector<std::string> metaGame;
  std::vector<std::string> inGame;
};

/// Makes these the game's only services and starts them, without booting. Once a test.
void StartServices(const Services& services);

}  // namespace test
