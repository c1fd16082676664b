#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// The player's saved data: text keys and values, read from memory and kept in a database on disk.
///
/// All that is flushed during a frame reaches the disk as one transaction at the frame's end, so a killed process
/// leaves the store as some frame left it. A store that was never opened works the same but keeps nothing.
namespace engine::Store {

/// What opening the store came to.
struct OpenResult {
  /// False when the folder cannot be written or another copy of the game is using it.
  bool opened = false;
  /// What to tell the player, if anything: why the store did not open, or that a damaged save was set aside.
  std::string notice;
};

/// Why the store can't be kept in the folder, found before anything is made, or nothing when it can be tried.
std::optional<std::string> FolderProblem(const std::filesystem::path& folder);

/// Replaces the contents with those saved in the folder, which is made if missing and locked until Close. A folder
/// with a problem is refused, and nothing is made.
[[nodiscard]] OpenResult Open(const std::filesystem::path& folder);

/// Commits every change, flushed or not, releases the folder and leaves the store empty.
void Close();

std::optional<std::string> Get(std::string_view key);
bool Has(std::string_view key);

/// Every key, sorted.
std::vector<std::string> Keys();

void Set(std::string_view key, std::string value);
void Delete(std::string_view key);
void DeleteAll();

/// Asks for every change up to this frame's end to be written then.
void Flush();

/// The loop calls this at the frame's end. A write that fails is logged once and tried again on each later call; the
/// result is false for as long as that goes on.
bool Commit();

}  // namespace engine::Store
