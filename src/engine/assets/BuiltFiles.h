#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace engine::Assets {

/// Adds a folder of what the build makes from the content's sources, as a clip from its recipe. A file there counts
/// only while a content folder still holds a source that it is made from (`AddBuiltFrom`), so that content is judged
/// as it is, whatever an earlier build left behind.
void MountBuilt(const std::filesystem::path& folder);

/// Says what the build makes the files of an extension from: ".wav" from ".recipe" or ".abc".
void AddBuiltFrom(std::string extension, std::vector<std::string> sourceExtensions);

}  // namespace engine::Assets
