#include "engine/storage/Store.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <fstream>
#include <map>
#include <system_error>
#include <utility>

#include "engine/core/Log.h"
#include "engine/platform/Desktop.h"
#include "engine/scene/Loop.h"
#include "engine/storage/Database.h"

namespace engine::Store {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view FileName = "save.db";
/// That of the index of the log, which any reader rebuilds.
constexpr std::string_view IndexSuffix = "-shm";

/// Keeps other processes out of a folder. The system releases it however this process ends.
class FolderLock {
 public:
  explicit FolderLock(const fs::path& folder) : _descriptor(open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)) {
    if (_descriptor < 0) {
      throw std::system_error(errno, std::generic_category());
    }
  }
  FolderLock(const FolderLock&) = delete;
  FolderLock& operator=(const FolderLock&) = delete;
  ~FolderLock() { close(_descriptor); }

  bool TryAcquire() const { return flock(_descriptor, LOCK_EX | LOCK_NB) == 0 || errno != EWOULDBLOCK; }

 private:
  int _descriptor;
};

/// The open store: its lock, its database, the records in memory, and what is yet to be written.
struct State {
  std::unique_ptr<FolderLock> lock;
  std::unique_ptr<Database> database;
  Database::Entries entries;
  Database::Changes unwritten;
  bool flushed = false;
  bool failing = false;
  /// The folder, and the files of the save as they were found: kept aside before a damaged record is written over,
  /// and put back when the start is refused.
  fs::path folder;
  std::vector<std::pair<std::string, std::string>> foundFiles;
  /// The logs that the save had not and opening it made.
  std::vector<fs::path> madeLogs;
  /// The keys whose values could not be read, and whether the player was told that each was reset.
  std::map<std::string, bool, std::less<>> unreadable;
  std::optional<fs::path> keptCopy;
};

State& Current() {
  static State state;
  return state;
}

std::string ContentsOf(const fs::path& file) {
  std::ifstream stream(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(stream), std::istreambuf_iterator<char>()};
}

void Load(const fs::path& folder) {
  // Before anything writes to them: a commit changes the log, and a checkpoint the database.
  Current().foundFiles.clear();
  Current().madeLogs.clear();
  for (const std::string_view suffix : {"", "-wal", "-shm"}) {
    const fs::path file = (folder / FileName) += suffix;
    // A folder in the place of one is named by the database's checks.
    if (fs::is_regular_file(file)) Current().foundFiles.emplace_back(suffix, ContentsOf(file));
    if (suffix != "" && !fs::exists(file)) Current().madeLogs.push_back(file);
  }
  auto database = std::make_unique<Database>(folder / FileName);
  Current().entries = database->ReadAll();
  Current().database = std::move(database);
}

fs::path DamagedPath(const fs::path& folder, int number, std::string_view suffix = {}) {
  return folder / fmt::format("save-damaged-{}.db{}", number, suffix);
}

/// Stands in the folder while a damaged save is being moved to that number, and only then.
fs::path MovingMarker(const fs::path& folder, int number) {
  return folder / fmt::format("save-damaged-{}.moving", number);
}

/// The numbers of the moves that a kill cut short: those of the markers left in the folder.
std::vector<int> CutShortMoves(const fs::path& folder) {
  constexpr std::string_view Prefix = "save-damaged-", Suffix = ".moving";
  std::vector<int> numbers;
  for (const fs::directory_entry& entry : fs::directory_iterator(folder)) {
    const std::string name = entry.path().filename().string();
    if (!name.starts_with(Prefix) || !name.ends_with(Suffix)) continue;
    const std::string_view digits =
        std::string_view(name).substr(Prefix.size(), name.size() - Prefix.size() - Suffix.size());
    int number = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), number);
    if (error == std::errc() && end == digits.data() + digits.size() && number > 0) numbers.push_back(number);
  }
  return numbers;
}

/// The first number that nothing in the folder has: the logs that a player left behind when deleting a damaged save
/// are not to be joined by another one's.
int FirstFreeDamagedNumber(const fs::path& folder) {
  int number = 1;
  while (fs::exists(DamagedPath(folder, number)) || fs::exists(DamagedPath(folder, number, "-wal")) ||
         fs::exists(DamagedPath(folder, number, "-shm")) || fs::exists(MovingMarker(folder, number))) {
    ++number;
  }
  return number;
}

/// Makes the renames and files made so far in the folder last through a loss of power, before the next ones.
void SyncFolder(const fs::path& folder) {
  const int descriptor = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (descriptor < 0) throw std::system_error(errno, std::generic_category());
  const int status = fsync(descriptor);
  const int error = errno;
  close(descriptor);
  if (status != 0) throw std::system_error(error, std::generic_category());
}

/// Takes the marker away for good, before anything new is made beside it.
void RemoveMarker(const fs::path& folder, int number) {
  fs::remove(MovingMarker(folder, number));
  SyncFolder(folder);
}

/// Moves whatever is left of the database and its logs to the number, then takes the marker away.
fs::path MoveToNumber(const fs::path& folder, int number) {
  for (const std::string_view suffix : {"-wal", "-shm", ""}) {
    const fs::path source = (folder / FileName) += suffix;
    if (fs::exists(source)) fs::rename(source, DamagedPath(folder, number, suffix));
  }
  SyncFolder(folder);
  RemoveMarker(folder, number);
  return DamagedPath(folder, number);
}

/// Finishes the move that a kill cut short, and returns the database's name. The logs go first and the database
/// last: once the database stands under the number, the move is over and a save in the folder is a newer one, to be
/// judged as at any boot; while nothing does, the move has not begun and the save is judged afresh too. Each marker
/// is looked at: one that a loss of power brought back, in a version whose taking away did not yet last, may stand
/// beside that of a move cut short.
std::optional<fs::path> FinishCutShortMove(const fs::path& folder) {
  const bool saveStands = fs::exists(folder / FileName);
  std::optional<fs::path> finished, untold;
  std::vector<int> numbers = CutShortMoves(folder);
  std::ranges::sort(numbers);
  for (const int number : numbers) {
    const fs::path moved = DamagedPath(folder, number);
    if (!fs::exists(moved) &&
        (fs::exists(DamagedPath(folder, number, "-wal")) || fs::exists(DamagedPath(folder, number, "-shm")))) {
      finished = MoveToNumber(folder, number);
      continue;
    }
    RemoveMarker(folder, number);
    // The latest boot that moved one and was killed before it could tell the player.
    if (fs::exists(moved) && !saveStands) untold = moved;
  }
  return finished ? finished : untold;
}

/// Moves the database and its logs to a number that nothing has yet, and returns the database's name. The marker
/// comes first and goes last, so that a kill in between is told apart from files that a player left.
fs::path SetAside(const fs::path& folder) {
  const int number = FirstFreeDamagedNumber(folder);
  const int marker = open(MovingMarker(folder, number).c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
  if (marker < 0) throw std::system_error(errno, std::generic_category());
  close(marker);
  SyncFolder(folder);
  return MoveToNumber(folder, number);
}

bool LoadsWhole(const fs::path& folder) {
  try {
    Load(folder);
    return true;
  } catch (const DamagedDatabaseError&) {
    return false;
  }
}

OpenResult LoadOrStartAnew(const fs::path& folder) {
  // A database that a kill left half moved is not opened, which would start a log of its own in place of the moved one.
  std::optional<fs::path> kept = FinishCutShortMove(folder);
  if (!kept) {
    if (LoadsWhole(folder)) return {true, {}};
    // Reading the save made them, and they hold nothing of it.
    for (const fs::path& log : Current().madeLogs) fs::remove(log);
    kept = SetAside(folder);
  }
  Load(folder);
  return {true, fmt::format("Your saved game was damaged, so a new one was started. The old one is kept as {}.",
                            kept->string())};
}

std::optional<std::string> LengthProblem(const fs::path& path) {
  const std::size_t longest = Database::LongestPath() - (fs::path("/") / FileName).native().size();
  if (path.native().size() <= longest) return std::nullopt;
  return fmt::format("its path is longer than the system allows ({} characters, of at most {})", path.native().size(),
                     longest);
}

/// What stands in the way of the folder, from the outermost in: a file, a folder that can't be entered, or the
/// nearest folder that exists, when the game can't make the missing ones in it. Links that can't be followed are left
/// to the system to name.
std::optional<std::string> InTheWay(const fs::path& folder) {
  const auto called = [&folder](const fs::path& part) { return part == folder ? std::string("it") : part.string(); };
  fs::path part = folder.root_path();
  for (const fs::path& name : folder.relative_path()) {
    const fs::path inner = part / name;
    struct stat status{};
    if (stat(inner.c_str(), &status) == 0) {
      if (!S_ISDIR(status.st_mode)) return fmt::format("{} is a file, not a folder", called(inner));
      part = inner;
      continue;
    }
    if (errno == EACCES && stat(part.c_str(), &status) == 0) {
      return fmt::format("{} can't be entered; it belongs to {}", part.string(), OwnerName(status.st_uid));
    }
    if (errno != ENOENT) return std::nullopt;
    return WriteProblem(part, part.string());
  }
  return std::nullopt;
}

OpenResult Unwritable(const fs::path& folder, std::string_view reason) { return {false, Refusal(folder, reason)}; }

std::string ReasonOf(const std::system_error& error) {
  return IsDiskFull(error.code().value()) ? std::string(DiskFullReason) : error.code().message();
}

/// The folders and files that a refused start made, to be taken away again: none is left behind a refusal.
class MadeOnTheWay {
 public:
  explicit MadeOnTheWay(const fs::path& folder) : _folder(folder) {
    for (fs::path made = fs::absolute(folder); !fs::exists(made) && made.has_relative_path();
         made = made.parent_path()) {
      _outermostFolder = made;
    }
    for (const std::string_view suffix : {"", "-wal", "-shm", "-journal"}) {
      if (const fs::path file = (folder / FileName) += suffix; !fs::exists(file)) _files.push_back(file);
    }
  }

  /// Only once the folder is locked: before, another copy of the game may be making them.
  void TakeAway() const {
    std::error_code ignored;
    for (const fs::path& file : _files) fs::remove(file, ignored);
    TakeAwayFolders();
  }

  void TakeAwayFolders() const {
    std::error_code ignored;
    if (!_outermostFolder) return;
    // Each that is empty, from the innermost out.
    for (fs::path made = fs::absolute(_folder); fs::remove(made, ignored) && made != *_outermostFolder;) {
      made = made.parent_path();
    }
  }

 private:
  fs::path _folder;
  std::optional<fs::path> _outermostFolder;
  std::vector<fs::path> _files;
};

/// Writes the contents from where the file stands and makes them last, then closes it; the error, or 0.
int WriteAndClose(int descriptor, std::string_view contents) {
  int error = 0;
  for (std::string_view rest = contents; !rest.empty() && error == 0;) {
    const ssize_t written = write(descriptor, rest.data(), rest.size());
    if (written > 0) {
      rest.remove_prefix(static_cast<size_t>(written));
    } else if (written == 0 || errno != EINTR) {
      error = written == 0 ? ENOSPC : errno;
    }
  }
  if (error == 0 && fsync(descriptor) != 0) error = errno;
  close(descriptor);
  return error;
}

/// Puts back the files of the save that a refused start changed: a write that the disk took only a part of leaves
/// the log longer, and switching a database to the log changes its header. Writing over what they hold, and no more,
/// needs no room.
void PutBack(const fs::path& folder, const std::vector<std::pair<std::string, std::string>>& found) {
  for (const auto& [suffix, contents] : found) {
    const fs::path file = (folder / FileName) += suffix;
    if (ContentsOf(file) == contents) continue;
    const int descriptor = open(file.c_str(), O_WRONLY | O_CLOEXEC);
    if (descriptor < 0) continue;
    if (ftruncate(descriptor, static_cast<off_t>(contents.size())) == 0) {
      WriteAndClose(descriptor, contents);
    } else {
      close(descriptor);
    }
  }
}

/// Writes a new file, which must not exist yet, and makes it last; one that can't be written whole is taken away.
void WriteNewFile(const fs::path& file, std::string_view contents) {
  const int descriptor = open(file.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
  if (descriptor < 0) throw std::system_error(errno, std::generic_category());
  const int error = WriteAndClose(descriptor, contents);
  if (error != 0) {
    fs::remove(file);
    throw std::system_error(error, std::generic_category());
  }
}

/// Before the first write over a record whose value could not be read, keeps the save as it was found under a
/// number that nothing has yet, and tells the player which records were reset and where the save is kept. Throws
/// when that can't be done, and then nothing may be written.
void KeepBeforeOverwriting(State& state) {
  std::vector<std::string> reset;
  for (const auto& [key, told] : state.unreadable) {
    if (!told && state.unwritten.contains(key)) reset.push_back(key);
  }
  if (reset.empty()) return;
  if (!state.keptCopy) {
    const int number = FirstFreeDamagedNumber(state.folder);
    std::vector<fs::path> written;
    try {
      // The log first: a copy that a kill cuts short is a log alone, whose number the next copy passes by.
      for (auto file = state.foundFiles.rbegin(); file != state.foundFiles.rend(); ++file) {
        if (file->first == IndexSuffix) continue;  // Whoever opens the copy makes its own.
        WriteNewFile(DamagedPath(state.folder, number, file->first), file->second);
        written.push_back(DamagedPath(state.folder, number, file->first));
      }
      SyncFolder(state.folder);
    } catch (const std::system_error&) {
      // A full disk, say: the next commit tries again, under the same number.
      std::error_code ignored;
      for (const fs::path& file : written) fs::remove(file, ignored);
      throw;
    }
    state.keptCopy = DamagedPath(state.folder, number);
  }
  for (const std::string& key : reset) state.unreadable[key] = true;
  constexpr std::string_view Told =
      "Some saved records could not be read and were reset: {}. The save as it was is kept as {}.";
  Desktop::ShowMessage(fmt::format(Told, fmt::join(reset, ", "), state.keptCopy->string()));
}

void CommitFrame() { Commit(); }

RUN_IN_PHASE(Phase::FrameEnd, CommitFrame);

}  // namespace

std::string Refusal(const fs::path& folder, std::string_view reason) {
  return fmt::format("Cannot keep saved games in {}: {}.", folder.string(), reason);
}

std::optional<std::string> NameProblem(const fs::path& folder) {
  if (folder.empty()) return "the folder's name is empty";
  std::error_code error;
  const fs::path path = fs::absolute(folder, error).lexically_normal();
  fs::path existing = path;
  while (!fs::exists(existing, error) && existing.has_relative_path()) existing = existing.parent_path();
  const long longestName = pathconf(existing.c_str(), _PC_NAME_MAX);
  for (const fs::path& name : path) {
    if (longestName > 0 && std::cmp_greater(name.native().size(), longestName)) {
      return fmt::format("a name in its path is longer than the system allows ({} characters, of at most {})",
                         name.native().size(), longestName);
    }
  }
  return LengthProblem(path);
}

std::optional<std::string> FolderProblem(const fs::path& folder) {
  if (std::optional<std::string> problem = NameProblem(folder)) return problem;
  std::error_code error;
  const fs::path path = fs::absolute(folder, error).lexically_normal();
  // A link that leads nowhere would be taken for a file in the way.
  for (fs::path part = path; part.has_relative_path(); part = part.parent_path()) {
    if (fs::is_symlink(part, error) && !fs::exists(part, error) && !error) {
      return fmt::format("{} is a link to a folder that is missing", part == path ? "it" : part.string());
    }
  }
  if (std::optional<std::string> problem = InTheWay(path)) return problem;
  // As the database library sees it, with the links of the folders that exist followed.
  const fs::path followed = fs::weakly_canonical(path, error);
  if (error) return error.message();
  return LengthProblem(followed);
}

OpenResult Open(const fs::path& folder) {
  Close();
  if (const std::optional<std::string> problem = FolderProblem(folder)) return Unwritable(folder, *problem);
  std::optional<MadeOnTheWay> made;
  try {
    made.emplace(folder);
    fs::create_directories(folder);
    auto lock = std::make_unique<FolderLock>(folder);
    if (!lock->TryAcquire()) {
      return {false, fmt::format("Another copy of the game is already using {}.", folder.string())};
    }
    try {
      if (const std::optional<std::string> problem = WriteProblem(folder, "the folder")) {
        return Unwritable(folder, *problem);
      }
      OpenResult result = LoadOrStartAnew(folder);
      Current().lock = std::move(lock);
      Current().folder = folder;
      return result;
    } catch (...) {
      const std::vector<std::pair<std::string, std::string>> found = std::move(Current().foundFiles);
      Current() = {};
      PutBack(folder, found);
      made->TakeAway();
      throw;
    }
  } catch (const std::system_error& error) {
    if (made) made->TakeAwayFolders();
    return Unwritable(folder, ReasonOf(error));
  } catch (const DatabaseError& error) {
    made->TakeAwayFolders();
    return Unwritable(folder, error.what());
  }
}

void ReportUnreadable(std::string_view key) {
  if (Current().database) Current().unreadable.try_emplace(std::string(key), false);
}

void Close() {
  Flush();
  if (!Commit()) {
    Log::Error("The latest progress could not be saved and is lost.");
  }
  Current().database.reset();  // While the folder is still locked.
  Current() = {};
}

std::optional<std::string> Get(std::string_view key) {
  const auto found = Current().entries.find(key);
  if (found == Current().entries.end()) {
    return std::nullopt;
  }
  return found->second;
}

bool Has(std::string_view key) { return Current().entries.contains(key); }

std::vector<std::string> Keys() {
  std::vector<std::string> keys;
  for (const auto& [key, value] : Current().entries) {
    keys.push_back(key);
  }
  return keys;
}

void Set(std::string_view key, std::string value) {
  Current().unwritten[std::string(key)] = value;
  Current().entries[std::string(key)] = std::move(value);
}

void Delete(std::string_view key) {
  if (Current().entries.erase(std::string(key)) > 0) {
    Current().unwritten[std::string(key)] = std::nullopt;
  }
}

void DeleteAll() {
  for (const std::string& key : Keys()) {
    Delete(key);
  }
}

void Flush() { Current().flushed = true; }

bool Commit() {
  State& state = Current();
  if (!state.flushed) {
    return true;
  }
  const auto fail = [&state](std::string_view reason) {
    if (!std::exchange(state.failing, true)) {
      Log::WriteQuietly(LogLevel::Error, fmt::format("Saving failed and will be tried again: {}.", reason));
      Desktop::ShowMessage(fmt::format("Your progress cannot be saved ({}). The game keeps trying.", reason));
    }
    return false;
  };
  try {
    if (state.database && !state.unwritten.empty()) {
      KeepBeforeOverwriting(state);
      state.database->Write(state.unwritten);
    }
  } catch (const DatabaseError& error) {
    return fail(error.what());
  } catch (const std::system_error& error) {
    return fail(ReasonOf(error));
  }
  if (std::exchange(state.failing, false)) {
    Log::Info("Saving works again.");
  }
  state.unwritten.clear();
  state.flushed = false;
  return true;
}

}  // namespace engine::Store
