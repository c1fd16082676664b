#include "engine/storage/Database.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <linux/fs.h>
#include <pwd.h>
#include <sqlite3.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include <cerrno>
#include <fstream>
#include <string_view>

namespace engine {
namespace {

void Check(sqlite3* connection, int status) {
  switch (status) {
    case SQLITE_OK:
    case SQLITE_ROW:
    case SQLITE_DONE: return;
    case SQLITE_CORRUPT:
    case SQLITE_NOTADB:
    case SQLITE_ERROR:  // The statements are fixed, so it is the file's format or table that is not ours.
      throw DamagedDatabaseError(sqlite3_errmsg(connection));
    case SQLITE_FULL: throw DatabaseError(std::string(DiskFullReason));
    default:
      // The library calls most failures of the disk an I/O error, a full one too.
      if (IsDiskFull(sqlite3_system_errno(connection))) throw DatabaseError(std::string(DiskFullReason));
      throw DatabaseError(sqlite3_errmsg(connection));
  }
}

/// A prepared SQL statement, finalised when it goes.
class Statement {
 public:
  Statement(sqlite3* connection, const char* sql) : _connection(connection) {
    Check(_connection, sqlite3_prepare_v2(_connection, sql, -1, &_handle, nullptr));
  }
  Statement(const Statement&) = delete;
  Statement& operator=(const Statement&) = delete;
  ~Statement() { sqlite3_finalize(_handle); }

  /// Runs it with the arguments; true when it gave a row.
  bool Run(std::initializer_list<std::string_view> arguments) {
    int index = 1;
    for (std::string_view text : arguments) {
      Check(_connection, sqlite3_bind_text64(_handle, index++, text.data(), text.size(), SQLITE_STATIC, SQLITE_UTF8));
    }
    const bool found = NextRow();
    sqlite3_reset(_handle);
    return found;
  }

  bool NextRow() {
    const int status = sqlite3_step(_handle);
    Check(_connection, status);
    return status == SQLITE_ROW;
  }

  std::string Text(int column) {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(_handle, column));
    return text ? std::string(text, static_cast<size_t>(sqlite3_column_bytes(_handle, column))) : std::string();
  }

 private:
  sqlite3* _connection;
  sqlite3_stmt* _handle = nullptr;
};

void SetCheckpointOnClose(sqlite3* connection, bool enabled) {
  sqlite3_db_config(connection, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, enabled ? 0 : 1, nullptr);
}

/// The versions that the file's header says one needs to read and to write it; this library knows 1 and 2.
bool IsOfANewerFormat(const std::filesystem::path& file) {
  char header[20] = {};
  std::ifstream(file, std::ios::binary).read(header, sizeof header);
  return static_cast<unsigned char>(header[18]) > 2 || static_cast<unsigned char>(header[19]) > 2;
}

/// Why the database or one of its logs can't be written, as the file system or the header says.
std::optional<std::string> FileProblem(const std::filesystem::path& file) {
  for (const std::string_view suffix : {"", "-wal", "-shm", "-journal"}) {
    const std::filesystem::path path = std::filesystem::path(file) += suffix;
    const std::string name = path.filename().string();
    struct stat status{};
    if (stat(path.c_str(), &status) != 0) continue;
    if (S_ISDIR(status.st_mode)) return fmt::format("{} is a folder; move it away", name);
    if (const std::optional<std::string> problem = WriteProblem(path, name)) return problem;
  }
  if (IsOfANewerFormat(file)) {
    return fmt::format("{} is of a newer format, which this game can read but not write", file.filename().string());
  }
  return std::nullopt;
}

/// The library gives one reason for a file that it can only read, whatever the cause; the file system tells more.
DatabaseError WriteError(const std::filesystem::path& file, const DatabaseError& error) {
  if (std::string_view(error.what()) == DiskFullReason) return DatabaseError(error.what());
  return DatabaseError(
      FileProblem(file).value_or(fmt::format("{} can't be written ({})", file.filename().string(), error.what())));
}

/// The marks of the file system that keep a file or folder from being changed, whoever asks.
std::optional<std::string> MarkProblem(const std::filesystem::path& path, std::string_view name) {
  const int descriptor = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (descriptor < 0) return std::nullopt;
  int flags = 0;
  const bool marked = ioctl(descriptor, FS_IOC_GETFLAGS, &flags) == 0;
  close(descriptor);
  if (marked && (flags & FS_IMMUTABLE_FL) != 0) return fmt::format("{} is marked unchangeable (chattr -i)", name);
  if (marked && (flags & FS_APPEND_FL) != 0) return fmt::format("{} is marked to be added to only (chattr -a)", name);
  return std::nullopt;
}

}  // namespace

std::string OwnerName(uid_t owner) {
  const passwd* user = getpwuid(owner);
  return user ? user->pw_name : fmt::format("the user {}", owner);
}

std::optional<std::string> WriteProblem(const std::filesystem::path& path, std::string_view name) {
  struct stat status{};
  if (stat(path.c_str(), &status) != 0) return std::nullopt;
  if (const std::optional<std::string> problem = MarkProblem(path, name)) return problem;
  if (access(path.c_str(), W_OK) == 0) return std::nullopt;
  if (errno == EROFS) return "the disk is read-only";
  if ((status.st_mode & S_IWUSR) == 0) return fmt::format("{} is read-only", name);
  if (status.st_uid != geteuid())
    return fmt::format("{} belongs to {}; make it yours again", name, OwnerName(status.st_uid));
  return fmt::format("{} can't be written", name);
}

Database::Database(const std::filesystem::path& file) : _connection(nullptr, sqlite3_close) {
  sqlite3* connection = nullptr;
  const int status = sqlite3_open_v2(file.c_str(), &connection, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
  _connection.reset(connection);
  // Until the file is known to be sound and writable, closing must not fold the log into it.
  SetCheckpointOnClose(connection, false);
  try {
    Check(connection, status);
    CheckIntegrity();
  } catch (const DamagedDatabaseError&) {
    throw;
  } catch (const DatabaseError& error) {
    throw WriteError(file, error);
  }
  try {
    CheckWritable();
  } catch (const DatabaseError& error) {
    // A table that can be read but not written is not damaged: what it holds is kept, and the player told.
    throw WriteError(file, error);
  }
  SetCheckpointOnClose(connection, true);
}

std::size_t Database::LongestPath() {
  // The library makes the names of its logs by adding to the file's, the longest "-journal".
  constexpr std::string_view LongestLogSuffix = "-journal";
  return static_cast<std::size_t>(sqlite3_vfs_find(nullptr)->mxPathname) - LongestLogSuffix.size();
}

Database::Entries Database::ReadAll() {
  Entries entries;
  Statement select(_connection.get(), "SELECT key, value FROM entries");
  while (select.NextRow()) {
    entries.emplace(select.Text(0), select.Text(1));
  }
  return entries;
}

void Database::Write(const Changes& changes) { WriteInSteps({changes}); }

void Database::WriteInSteps(std::initializer_list<Changes> steps) {
  Statement replace(_connection.get(), "REPLACE INTO entries (key, value) VALUES (?, ?)");
  Statement remove(_connection.get(), "DELETE FROM entries WHERE key = ?");
  try {
    Execute("BEGIN IMMEDIATE");
    for (const Changes& changes : steps) {
      for (const auto& [key, value] : changes) {
        if (value) {
          replace.Run({key, *value});
        } else {
          remove.Run({key});
        }
      }
    }
    Execute("COMMIT");
  } catch (const DatabaseError&) {
    // Some failures have rolled back already, so this one's own result means nothing.
    sqlite3_exec(_connection.get(), "ROLLBACK", nullptr, nullptr, nullptr);
    throw;
  }
}

void Database::Execute(const char* sql) {
  Check(_connection.get(), sqlite3_exec(_connection.get(), sql, nullptr, nullptr, nullptr));
}

void Database::CheckIntegrity() {
  Statement check(_connection.get(), "PRAGMA integrity_check(1)");
  if (!check.NextRow() || check.Text(0) != "ok") {
    throw DamagedDatabaseError("the integrity check failed");
  }
  Statement table(_connection.get(), "SELECT 1 FROM sqlite_schema WHERE name = 'entries'");
  // Only to be prepared, which fails when the table has not the columns that are read.
  if (table.NextRow()) Statement(_connection.get(), "SELECT key, value FROM entries");
}

void Database::CheckWritable() {
  if (sqlite3_db_readonly(_connection.get(), "main") == 1) throw DatabaseError("the file is read-only");
  Execute("PRAGMA journal_mode = WAL");
  Execute("PRAGMA synchronous = NORMAL");
  Execute("CREATE TABLE IF NOT EXISTS entries (key TEXT PRIMARY KEY, value TEXT NOT NULL) WITHOUT ROWID");
  // A write as saving makes one, which a log that can only be read, a table that is not as ours or a full disk
  // refuses: a record that no key has is made and taken away again, in one transaction.
  std::string key;
  for (Statement find(_connection.get(), "SELECT 1 FROM entries WHERE key = ?"); find.Run({key});) key += '~';
  WriteInSteps({{{key, ""}}, {{key, std::nullopt}}});
  // The log takes every page that a commit changes whole, so a disk without room for all of the save once more fills
  // within the first minutes of play. A file system that tells no size is trusted.
  Statement size(_connection.get(), "SELECT page_count * page_size FROM pragma_page_count(), pragma_page_size()");
  struct statvfs disk{};
  if (size.NextRow() && statvfs(sqlite3_db_filename(_connection.get(), "main"), &disk) == 0 && disk.f_blocks > 0 &&
      std::uintmax_t{disk.f_bavail} * disk.f_frsize < std::stoull(size.Text(0))) {
    throw DatabaseError(std::string(DiskFullReason));
  }
}

}  // namespace engine
