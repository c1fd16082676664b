#pragma once

#include "engine/Engine.h"

/// What every unit test may lean on. A test runs in a process of its own, with the game's content mounted, a seeded
/// random source and a simulated clock.
namespace test {

inline constexpr float FrameSeconds = 1.f / 60.f;

void RunFrames(int count);
void RunSeconds(float seconds);

/// Instantiates a template given as JSON.
engine::GameObject& Spawn(const std::string& json, engine::Transform* parent = nullptr);

/// Defines an asset from JSON under a new path, and gives that path.
std::string DefineAsset(const std::string& json);

template <class T>
T& MakeAsset(const std::string& json) {
  return engine::Assets::Load<T>(DefineAsset(json));
}

/// The errors logged since the last call. A test fails if it leaves any untaken.
std::vector<std::string> TakeErrors();
void CollectErrors();

}  // namespace test
