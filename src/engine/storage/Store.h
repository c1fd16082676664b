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

/// What is wrong with the folder's name itself, whatever the disk holds: it is empty, or too long.
std::optional<std::string> NameProblem(const std::filesystem::path& folder);

/// Why the store can't be kept in the folder, found before anything is made, or nothing when it can be tried.
std::optional<std::string> FolderProblem(const std::filesystem::path& folder);

/// What to tell the player of a folder that the store can't be kept in, and why.
std::string Refusal(const std::filesystem::path& folder, std::string_view reason);

/// Replaces the contents with those saved in the folder, which is made if missing and locked until Close. A folder
/// with a problem, or a save that can't be written, is refused with the reason; nothing is made, and nothing changed.
[[nodiscard]] OpenResult Open(const std::filesystem::path& folder);

/// Commits every change, flushed or not, releases the folder and leaves the store empty.
void Close();

std::optional<std::string> Get(std::string_view key);
bool Has(std::string_view key);

/// Every key, sorted.
std::vector<std::string> Keys();

/// The key's value could not be read, so its reader fell back to a default. Before the first write over it, the save
/// as it was found is kept under a new number beside it, and the player told which keys were reset.
void ReportUnreadable(std::string_view key);

void Set(std::string_view key, std::string value);
void Delete(std::string_view key);
void DeleteAll();

/// Asks for every change up to this frame's end to be written then.
void Flush();

/// The loop calls this at the frame's end. A write that fails is logged once and tried again on each later call; the
/// result is false for as long as that goes on.
bool Commit();

}  // namespace engine::Store
