#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>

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

/// The SQLite file behind the store: one table of keys and values. Every failure is thrown as a DatabaseError.
class Database {
 public:
  using Entries = std::map<std::string, std::string, std::less<>>;
  /// A key without a value is deleted.
  using Changes = std::map<std::string, std::optional<std::string>, std::less<>>;

  /// Opens and checks the file, or creates it. A damaged file is left exactly as it was found.
  explicit Database(const std::filesystem::path& file);

  /// The longest absolute path that a database file may have, counted as the system's text.
  static std::size_t LongestPath();

  Entries ReadAll();

  /// Writes all of the changes or none.
  void Write(const Changes& changes);

 private:
  void Execute(const char* sql);
  void CheckIntegrity();

  std::unique_ptr<sqlite3, int (*)(sqlite3*)> _connection;
};

}  // namespace engine
