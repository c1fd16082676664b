#include "engine/storage/Database.h"

#include <sqlite3.h>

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
    default: throw DatabaseError(sqlite3_errmsg(connection));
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

  void Run(std::initializer_list<std::string_view> arguments) {
    int index = 1;
    for (std::string_view text : arguments) {
      Check(_connection, sqlite3_bind_text64(_handle, index++, text.data(), text.size(), SQLITE_STATIC, SQLITE_UTF8));
    }
    NextRow();
    sqlite3_reset(_handle);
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

}  // namespace

Database::Database(const std::filesystem::path& file) : _connection(nullptr, sqlite3_close) {
  sqlite3* connection = nullptr;
  const int status = sqlite3_open_v2(file.c_str(), &connection, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
  _connection.reset(connection);
  Check(connection, status);
  if (sqlite3_db_readonly(connection, "main") == 1) {
    throw DatabaseError("the save file is read-only");
  }

  // Closing would fold the log into the file, which must not happen to a damaged one.
  SetCheckpointOnClose(connection, false);
  CheckIntegrity();
  SetCheckpointOnClose(connection, true);

  Execute("PRAGMA journal_mode = WAL");
  Execute("PRAGMA synchronous = NORMAL");
  Execute("CREATE TABLE IF NOT EXISTS entries (key TEXT PRIMARY KEY, value TEXT NOT NULL) WITHOUT ROWID");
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

void Database::Write(const Changes& changes) {
  Statement replace(_connection.get(), "REPLACE INTO entries (key, value) VALUES (?, ?)");
  Statement remove(_connection.get(), "DELETE FROM entries WHERE key = ?");
  try {
    Execute("BEGIN IMMEDIATE");
    for (const auto& [key, value] : changes) {
      if (value) {
        replace.Run({key, *value});
      } else {
        remove.Run({key});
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
}

}  // namespace engine
