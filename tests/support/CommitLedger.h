#pragma once

#include <filesystem>

/// Notes each state of the store just before it is committed, in a file beside the save, so that a run after a kill can
/// check that the disk holds what the killed one committed last or was committing: not a purchase less, not one more.
namespace playtest::CommitLedger {

/// Notes the saved state, and each one after it from the next frame's end on, for as long as this process lives. It may
/// come before the boot.
void Start(const std::filesystem::path& dataFolder);

/// Before the game opens the store: throws `Failure`, naming the records that differ, unless the saved database matches
/// one of the last two states noted.
void Check(const std::filesystem::path& dataFolder);

}  // namespace playtest::CommitLedger
