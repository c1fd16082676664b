#pragma once

#include <sys/types.h>

#include <cerrno>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

struct sqlite3;

namespace engine {

/// A database that could not be opened, read or written.
struct DatabaseError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

/// The fault lies in the file's contents, not in the disk or its permissions.
struct DamagedDatabaseError : DatabaseError {
  using DatabaseError::DatabaseError;
};

/// What to tell the player when a disk is full.
inline constexpr std::string_view DiskFullReason = "the disk is full; free some space";

inline bool IsDiskFull(int error) { return error == ENOSPC || error == EDQUOT; }

/// The name of the user who has that id, or the id when no user has.
std::string OwnerName(uid_t owner);

/// Why a file or folder that exists can't be written, called by its name, or nothing when it can be or is missing.
std::optional<std::string> WriteProblem(const std::filesystem::path& path, std::string_view name);

/// The SQLite file behind the store: one table of keys and values. Every failure is thrown as a DatabaseError.
class Database {
 public:
  using Entries = std::map<std::string, std::string, std::less<>>;
  /// A key without a value is deleted.
  using Changes = std::map<std::string, std::optional<std::string>, std::less<>>;

  /// Opens and checks the file, or creates it, and writes to it once to be sure that saving works. A damaged file, or
  /// one that can't be written, is left exactly as it was found; the error then says what is wrong.
  explicit Database(const std::filesystem::path& file);

  /// The longest absolute path that a database file may have, counted as the system's text.
  static std::size_t LongestPath();

  Entries ReadAll();

  /// Writes all of the changes or none.
  void Write(const Changes& changes);

 private:
  /// Makes the changes one after another, all or none.
  void WriteInSteps(std::initializer_list<Changes> steps);
  void Execute(const char* sql);
  void CheckIntegrity();
  void CheckWritable();

  std::unique_ptr<sqlite3, int (*)(sqlite3*)> _connection;
};

}  // namespace engine
