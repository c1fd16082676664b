/*
 * Steps the loop by frames of fixed length, and makes assets and objects from JSON. From
 * CollectErrors on, logged errors gather in one list, which TakeErrors hands over and empties.
 */
#include "support/Testing.h"

namespace test {
namespace {

using namespace engine;

std::vector<std::string> errors;

// Both folders share the count: templates/test/1 may be followed by config/test/2.
std::string DefineIn(std::string_view folder, const std::string& json) {
  static int count = 0;
  std::string path = fmt::format("{}/test/{}", folder, ++count);
  Assets::Define(path, json);
  return path;
}

}  // namespace

void RunFrames(int count) {
  for (int frame = 0; frame < count; ++frame) Loop::Step(FrameSeconds);
}

void RunSeconds(float seconds) { RunFrames(RoundToInt(seconds / FrameSeconds)); }

GameObject& Spawn(const std::string& json, Transform* parent) {
  return Instantiate(Assets::Load<GameObject>(DefineIn("templates", json)), parent);
}

std::string DefineAsset(const std::string& json) { return DefineIn("config", json); }

std::vector<std::string> TakeErrors() { return std::exchange(errors, {}); }

// Each call adds a listener, so a second one would record every error twice.
void CollectErrors() {
  Log::Written().Add([](LogLevel level, const std::string& text) {
    if (level == LogLevel::Error) errors.push_back(text);
  });
}

}  // namespace test
