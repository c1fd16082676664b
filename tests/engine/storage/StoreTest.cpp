#include <fcntl.h>
#include <gtest/gtest.h>
#include <linux/fs.h>
#include <poll.h>
#include <sched.h>
#include <sqlite3.h>
#include <sys/inotify.h>
#include <sys/ioctl.h>
#include <sys/mount.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstring>
#include <fstream>
#include <sstream>

#include "engine/storage/Store.h"
#include "support/Testing.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

/// Runs the function in a child process, whose exit code says whether it returned true.
pid_t StartProcess(const std::function<bool()>& function) {
  const pid_t child = fork();
  if (child == 0) {
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    _exit(function() ? 0 : 1);
  }
  return child;
}

bool Succeeded(pid_t child) {
  int status = -1;
  waitpid(child, &status, 0);
  return status == 0;
}

std::string ContentsOf(const fs::path& file) {
  std::ostringstream contents;
  contents << std::ifstream(file).rdbuf();
  return contents.str();
}

/// Runs SQL on a database file as another program would, outside the store.
void RunSql(const fs::path& file, const char* sql) {
  sqlite3* connection = nullptr;
  ASSERT_EQ(sqlite3_open(file.c_str(), &connection), SQLITE_OK);
  EXPECT_EQ(sqlite3_exec(connection, sql, nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(connection);
  sqlite3_close(connection);
}

/// The names and contents of the files in a folder; of the index of a log, which any reader may rebuild, its size.
std::map<std::string, std::string> FilesIn(const fs::path& folder) {
  std::map<std::string, std::string> files;
  for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder)) {
    std::string& contents = files[fs::relative(entry.path(), folder)];
    if (entry.is_directory()) {
      contents = "a folder";
    } else {
      contents = entry.path().string().ends_with("-shm") ? std::to_string(entry.file_size()) : ContentsOf(entry.path());
    }
  }
  return files;
}

constexpr uid_t Nobody = 65534;

class StoreTest : public testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(mkdtemp(folder.data())); }

  void TearDown() override {
    Store::Close();
    fs::permissions(folder, fs::perms::owner_all);
    fs::remove_all(folder);
  }

  void Reopen() {
    const Store::OpenResult result = Store::Open(folder);
    ASSERT_TRUE(result.opened);
    ASSERT_EQ(result.notice, "");
  }

  /// A save of a game that was killed in play, so that its logs stand beside it.
  void MakeKilledSave(const std::string& coins = "9") {
    Reopen();
    Store::Set("coins", coins);
    Store::Close();
    ASSERT_FALSE(Succeeded(StartProcess([&] {
      if (!Store::Open(folder).opened) return false;
      Store::Set("gems", "1");
      Store::Flush();
      test::RunFrames(1);
      return raise(SIGKILL) == 0;
    })));
  }

  std::string folder = fs::temp_directory_path() / "store-test-XXXXXX";
};

TEST_F(StoreTest, KeepsWhatWasSetAndDeletedAcrossRuns) {
  const std::string awkward("it's\0\"; DROP TABLE entries", 26);
  Reopen();
  Store::Set("gone", "1");
  Store::Set(awkward, awkward);
  Store::Set("empty", "");
  Reopen();
  Store::Delete("gone");
  Reopen();
  EXPECT_EQ(Store::Keys(), (std::vector<std::string>{"empty", awkward}));
  EXPECT_EQ(Store::Get(awkward), awkward);
  EXPECT_EQ(Store::Get("empty"), "");

  Store::DeleteAll();
  Store::Set("new", "1");
  Reopen();
  EXPECT_EQ(Store::Keys(), std::vector<std::string>{"new"});
}

TEST_F(StoreTest, AKillAtAnyMomentLeavesWholePurchases) {
  const auto count = [](const char* key) { return std::stoi(Store::Get(key).value_or("0")); };
  const auto buyForever = [&] {
    if (!Store::Open(folder).opened) return false;
    while (true) {
      for (const char* key : {"paid", "received"}) {
        Store::Set(key, std::to_string(count(key) + 1) + std::string(9000, ' '));
        Store::Flush();
      }
      test::RunFrames(1);
    }
  };

  int purchases = 0;
  for (int kills = 0; kills < 25 || (purchases == 0 && kills < 200); ++kills) {
    const pid_t child = StartProcess(buyForever);
    usleep(kills * 700);
    kill(child, SIGKILL);
    Succeeded(child);

    Reopen();
    ASSERT_EQ(count("paid"), count("received"));
    ASSERT_GE(count("paid"), purchases);
    purchases = count("paid");
    Store::Close();
  }
  EXPECT_GT(purchases, 0);
}

TEST_F(StoreTest, EachDamagedSaveIsSetAsideUntouched) {
  const fs::path file = fs::path(folder) / "save.db";
  Reopen();
  Store::Set("coins", std::string(20000, '9'));
  Store::Close();
  const std::string sound = ContentsOf(file);
  const std::vector<std::string> damaged = {"no database at all", sound.substr(0, sound.size() / 2),
                                            std::string(sound).replace(4096, 64, 64, '\xff')};
  for (const std::string& contents : damaged) {
    std::ofstream(file) << contents;
    const Store::OpenResult result = Store::Open(folder);
    EXPECT_TRUE(result.opened);
    EXPECT_NE(result.notice.find("damaged"), std::string::npos);
    EXPECT_TRUE(Store::Keys().empty());
    Store::Close();
  }
  for (size_t index = 0; index < damaged.size(); ++index) {
    EXPECT_TRUE(ContentsOf(fmt::format("{}/save-damaged-{}.db", folder, index + 1)) == damaged[index]) << index;
  }
}

TEST_F(StoreTest, ADamagedSaveIsSetAsideBeforeAnythingWritesToIt) {
  // A table not as ours, in a file that no log goes with: switching it to one would change its header.
  const fs::path file = fs::path(folder) / "save.db";
  RunSql(file, "PRAGMA journal_mode = DELETE; CREATE TABLE entries (name TEXT, data TEXT, other TEXT)");
  const std::string found = ContentsOf(file);
  const Store::OpenResult result = Store::Open(folder);
  EXPECT_TRUE(result.opened);
  EXPECT_NE(result.notice.find("save-damaged-1.db"), std::string::npos) << result.notice;
  Store::Close();
  EXPECT_TRUE(ContentsOf(folder + "/save-damaged-1.db") == found);

  // One of the log's format, found without a log: it is kept alone, with no log that reading it made.
  fs::remove_all(folder), fs::create_directory(folder);
  RunSql(file, "PRAGMA journal_mode = WAL; CREATE TABLE entries (name TEXT, data TEXT, other TEXT)");
  ASSERT_TRUE(fs::exists(file) && !fs::exists(file.string() + "-wal"));
  EXPECT_TRUE(Store::Open(folder).opened);
  Store::Close();
  EXPECT_TRUE(fs::exists(folder + "/save-damaged-1.db"));
  EXPECT_FALSE(fs::exists(folder + "/save-damaged-1.db-wal"));
  EXPECT_FALSE(fs::exists(folder + "/save-damaged-1.db-shm"));
}

TEST_F(StoreTest, ASaveThatCannotBeWrittenIsRefusedBeforePlayAndLeftAsItWas) {
  const fs::path file = fs::path(folder) / "save.db";
  // What is done to a killed game's save, and what the refusal must say.
  const std::vector<std::pair<std::function<void()>, std::string>> unwritable = {
      {[&] { fs::remove(file.string() + "-shm"), fs::create_directory(file.string() + "-shm"); },
       "save.db-shm is a folder"},
      {[&] { fs::remove(file.string() + "-wal"), fs::create_directory(file.string() + "-wal"); },
       "save.db-wal is a folder"},
      {[&] { fs::create_directory(file.string() + "-journal"); }, "save.db-journal is a folder"},
      {[&] { fs::remove(file), fs::create_directory(file); }, "save.db is a folder"},
      {[&] { std::fstream(file, std::ios::in | std::ios::out | std::ios::binary).seekp(18).put('\3'); },
       "save.db is of a newer format"},
      {[&] { RunSql(file, "ALTER TABLE entries RENAME TO kept; CREATE VIEW entries AS SELECT * FROM kept"); },
       "cannot modify entries because it is a view"},
      {[&] {
         RunSql(file,
                "CREATE TABLE wider (key TEXT PRIMARY KEY, value TEXT NOT NULL, extra TEXT NOT NULL) WITHOUT ROWID;"
                "INSERT INTO wider SELECT key, value, 'x' FROM entries; DROP TABLE entries;"
                "ALTER TABLE wider RENAME TO entries");
       },
       "NOT NULL constraint failed"},
  };
  for (const auto& [spoil, reason] : unwritable) {
    MakeKilledSave();
    spoil();
    const std::map<std::string, std::string> found = FilesIn(folder);
    const Store::OpenResult result = Store::Open(folder);
    EXPECT_FALSE(result.opened) << reason;
    EXPECT_NE(result.notice.find(fmt::format("Cannot keep saved games in {}: ", folder)), std::string::npos);
    EXPECT_NE(result.notice.find(reason), std::string::npos) << result.notice;
    EXPECT_TRUE(FilesIn(folder) == found) << reason;
    fs::remove_all(folder), fs::create_directory(folder);
  }

  // The logs of a run as root beside a player's own save.
  MakeKilledSave();
  if (geteuid() != 0) GTEST_SKIP() << "only root can give the logs to another user";
  fs::permissions(folder, fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                              fs::perms::others_read | fs::perms::others_exec);
  ASSERT_EQ(chown(folder.c_str(), Nobody, Nobody), 0);
  ASSERT_EQ(chown(file.c_str(), Nobody, Nobody), 0);
  const std::map<std::string, std::string> found = FilesIn(folder);
  EXPECT_TRUE(Succeeded(StartProcess([&] {
    const Store::OpenResult result = setuid(Nobody) == 0 ? Store::Open(folder) : Store::OpenResult{};
    return !result.opened && result.notice.find("save.db-wal belongs to root") != std::string::npos;
  })));
  EXPECT_TRUE(FilesIn(folder) == found);
}

TEST_F(StoreTest, AFileOrFolderMarkedAgainstChangesIsNamed) {
  const std::vector<std::tuple<std::string, int, std::string>> marked = {
      {"save.db", FS_IMMUTABLE_FL, "save.db is marked unchangeable"},
      {"save.db-wal", FS_APPEND_FL, "save.db-wal is marked to be added to only"},
      {"", FS_IMMUTABLE_FL, "the folder is marked unchangeable"},
  };
  for (const auto& [name, mark, reason] : marked) {
    MakeKilledSave();
    const fs::path file = fs::path(folder) / name;
    const std::map<std::string, std::string> found = FilesIn(folder);
    const int descriptor = open(file.c_str(), O_RDONLY | O_CLOEXEC);
    int flags = mark;
    // Only root may mark files, on a file system that has the marks.
    if (ioctl(descriptor, FS_IOC_SETFLAGS, &flags) != 0) GTEST_SKIP() << "the files can't be marked here";
    const Store::OpenResult result = Store::Open(folder);
    flags = 0;
    ioctl(descriptor, FS_IOC_SETFLAGS, &flags);
    close(descriptor);
    EXPECT_FALSE(result.opened);
    EXPECT_NE(result.notice.find(reason), std::string::npos) << result.notice;
    EXPECT_TRUE(FilesIn(folder) == found) << reason;
    fs::remove_all(folder), fs::create_directory(folder);
  }
}

TEST_F(StoreTest, ASaveRefusedForAFullDiskIsLeftAsItWas) {
  // Big enough that the start's own write fits in the room left by the second, but not a commit of all of it.
  MakeKilledSave(std::string(60000, '9'));
  for (const std::size_t room : {0, 24 << 10}) {
    EXPECT_TRUE(Succeeded(StartProcess([&] {
      // A small disk of its own, seen by this process only, that the killed save is copied to and that is then filled.
      if (unshare(CLONE_NEWNS) != 0) return true;  // Only root may.
      const std::string disk = folder + "/disk";
      fs::create_directory(disk);
      if (mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0 ||
          mount("tmpfs", disk.c_str(), "tmpfs", 0, "size=512k") != 0) {
        return true;  // No room for a file system of its own here.
      }
      for (const std::string name : {"save.db", "save.db-wal", "save.db-shm"}) fs::copy(folder + "/" + name, disk);
      std::ofstream filler(disk + "/filler", std::ios::binary);
      for (const std::string block(512, 'x'); filler << block;) {
      }
      filler.close();
      fs::resize_file(disk + "/filler", fs::file_size(disk + "/filler") - room);
      const std::map<std::string, std::string> found = FilesIn(disk);
      const Store::OpenResult result = Store::Open(disk);
      return !result.opened && result.notice.find("the disk is full") != std::string::npos && FilesIn(disk) == found;
    }))) << room;
  }
}

TEST_F(StoreTest, ASettingAsideThatAKillCutShortKeepsTheDatabaseWithItsLogs) {
  const std::vector<std::string> suffixes = {"-wal", "-shm", ""};
  for (size_t moved = 0; moved <= suffixes.size(); ++moved) {
    std::ofstream(fs::path(folder) / "save-damaged-1.db") << "an earlier damaged save";
    // Beside it, markers that a loss of power brought back: one of a move that had ended, and one that never began.
    std::ofstream(fs::path(folder) / "save-damaged-1.moving");
    std::ofstream(fs::path(folder) / "save-damaged-3.moving");
    std::ofstream(fs::path(folder) / "save-damaged-2.moving");
    for (size_t index = 0; index < suffixes.size(); ++index) {
      const std::string name = index < moved ? "save-damaged-2.db" : "save.db";
      std::ofstream(fs::path(folder) / (name + suffixes[index])) << "the damaged save's" << suffixes[index];
    }

    const Store::OpenResult result = Store::Open(folder);
    EXPECT_TRUE(result.opened);
    EXPECT_NE(result.notice.find("save-damaged-2.db"), std::string::npos) << moved << result.notice;
    EXPECT_TRUE(Store::Keys().empty());
    Store::Close();
    for (const std::string& suffix : suffixes) {
      const std::string kept = fmt::format("{}/save-damaged-2.db{}", folder, suffix);
      // Before any move, the save is judged afresh, and the library may rebuild the index of its log.
      if (moved == 0 && suffix == "-shm") {
        EXPECT_TRUE(fs::exists(kept));
      } else {
        EXPECT_EQ(ContentsOf(kept), "the damaged save's" + suffix) << moved;
      }
    }
    EXPECT_EQ(ContentsOf(fmt::format("{}/save-damaged-1.db", folder)), "an earlier damaged save");
    for (const int number : {1, 2, 3}) {
      EXPECT_FALSE(fs::exists(fmt::format("{}/save-damaged-{}.moving", folder, number))) << moved << number;
    }
    EXPECT_FALSE(fs::exists(fmt::format("{}/save-damaged-3.db", folder))) << moved;
    Reopen();
    Store::Close();
    for (const auto& entry : fs::directory_iterator(folder)) fs::remove(entry.path());
  }
}

TEST_F(StoreTest, TheLogsOfADeletedDamagedSaveLeaveTheHealthyOneAndTheNextDamagedOneAlone) {
  const fs::path file = fs::path(folder) / "save.db";
  // What a player may leave when deleting the damaged save that the message named, and the number the next gets.
  const std::vector<std::pair<std::vector<std::string>, int>> leftovers = {
      {{"save-damaged-1.db-wal"}, 2},
      {{"save-damaged-1.db-shm"}, 2},
      {{"save-damaged-1.db-wal", "save-damaged-1.db-shm"}, 2},
      {{"save-damaged-1.db", "save-damaged-2.db-wal", "save-damaged-3.db-shm"}, 4},
  };
  for (const auto& [names, next] : leftovers) {
    for (const std::string& name : names) std::ofstream(fs::path(folder) / name) << "left by the player: " << name;
    Reopen();
    Store::Set("coins", "9");
    Store::Close();
    Reopen();
    EXPECT_EQ(Store::Get("coins"), "9") << names.front();
    Store::Close();

    std::ofstream(file) << "damaged";
    const Store::OpenResult result = Store::Open(folder);
    EXPECT_NE(result.notice.find(fmt::format("save-damaged-{}.db", next)), std::string::npos) << result.notice;
    Store::Close();
    EXPECT_EQ(ContentsOf(fmt::format("{}/save-damaged-{}.db", folder, next)), "damaged");
    for (const std::string& name : names) {
      EXPECT_EQ(ContentsOf(fs::path(folder) / name), "left by the player: " + name);
    }
    for (const auto& entry : fs::directory_iterator(folder)) fs::remove(entry.path());
  }
}

TEST_F(StoreTest, AKillDuringTheMoveOfADamagedSaveKeepsItWholeAndAHealthyOneInPlace) {
  // A real damaged save: the database of a killed game with its logs, whose pages outside the log are spoilt.
  MakeKilledSave(std::string(20000, '9'));
  std::vector<std::pair<std::string, std::string>> damaged;
  for (const std::string suffix : {"", "-wal", "-shm"}) {
    std::string contents = ContentsOf(fmt::format("{}/save.db{}", folder, suffix));
    ASSERT_FALSE(contents.empty()) << suffix;
    if (suffix.empty()) contents.replace(4096, contents.size() - 4096, contents.size() - 4096, '\xff');
    damaged.emplace_back(suffix, contents);
    fs::remove(fmt::format("{}/save.db{}", folder, suffix));
  }
  std::ofstream(folder + "/save-damaged-1.db-wal") << "the log of a damaged save that the player deleted";

  int cutShort = 0;
  for (int kill = 0; kill < 12; ++kill) {
    for (const auto& [suffix, contents] : damaged) {
      std::ofstream(fmt::format("{}/save.db{}", folder, suffix)) << contents;
    }
    // Killed at once after the marker is made, or a log or the database is moved: whatever it is doing then.
    const int watch = inotify_init1(IN_CLOEXEC);
    ASSERT_GE(inotify_add_watch(watch, folder.c_str(), IN_CREATE | IN_MOVED_FROM), 0);
    const pid_t child = StartProcess([&] { return Store::Open(folder).opened && pause() == 0; });
    pollfd ready{watch, POLLIN, 0};
    for (int seen = 0; seen <= kill % 4 && poll(&ready, 1, 10000) == 1;) {
      alignas(inotify_event) char events[4096];
      const ssize_t size = read(watch, events, sizeof events);
      for (ssize_t at = 0; at < size;) {
        const auto* event = reinterpret_cast<const inotify_event*>(events + at);
        const std::string_view name = event->name;
        seen += name.ends_with(".moving") || (name.starts_with("save.db") && (event->mask & IN_MOVED_FROM));
        at += static_cast<ssize_t>(sizeof(inotify_event) + event->len);
      }
    }
    ::kill(child, SIGKILL);
    Succeeded(child);
    close(watch);
    const bool wasCutShort = fs::exists(folder + "/save-damaged-2.moving");
    cutShort += wasCutShort;

    const Store::OpenResult result = Store::Open(folder);
    EXPECT_TRUE(result.opened);
    if (wasCutShort) EXPECT_NE(result.notice.find("save-damaged-2.db"), std::string::npos) << result.notice;
    EXPECT_TRUE(Store::Keys().empty());
    Store::Set("coins", "7");
    Store::Close();
    // The index of the log, which the database's check may have rebuilt, need only go with the two.
    for (const auto& [suffix, contents] : damaged) {
      const std::string kept = ContentsOf(fmt::format("{}/save-damaged-2.db{}", folder, suffix));
      EXPECT_TRUE(suffix == "-shm" ? kept.size() == contents.size() : kept == contents) << kill << suffix;
    }
    EXPECT_EQ(ContentsOf(folder + "/save-damaged-1.db-wal"), "the log of a damaged save that the player deleted");
    Reopen();
    EXPECT_EQ(Store::Get("coins"), "7");
    Store::Close();
    for (const std::string name : {"save.db", "save.db-wal", "save.db-shm", "save-damaged-2.db",
                                   "save-damaged-2.db-wal", "save-damaged-2.db-shm"}) {
      fs::remove(fs::path(folder) / name);
    }
  }
  EXPECT_GT(cutShort, 0);
}

TEST_F(StoreTest, AMarkerWhoseMoveHadNotBegunOrHadEndedLeavesAHealthySaveInPlace) {
  // A marker beside a save that does not belong to it: one whose move never began, or a newer save once the damaged
  // one stood under its number (a loss of power may bring a taken marker back, and a player may put a save back).
  const std::vector<std::vector<std::string>> beside = {
      {},
      {"save-damaged-1.db"},
      {"save-damaged-1.db", "save-damaged-1.db-wal", "save-damaged-1.db-shm"},
  };
  for (const std::vector<std::string>& names : beside) {
    // A healthy save of a game killed in play, with its logs.
    ASSERT_TRUE(Succeeded(StartProcess([&] {
      if (!Store::Open(folder).opened) return false;
      Store::Set("coins", "9");
      Store::Flush();
      test::RunFrames(1);
      return true;
    })));
    ASSERT_TRUE(fs::exists(folder + "/save.db-wal"));
    std::ofstream(folder + "/save-damaged-1.moving");
    for (const std::string& name : names) std::ofstream(fs::path(folder) / name) << "the damaged save's " << name;

    Reopen();
    EXPECT_EQ(Store::Get("coins"), "9") << names.size();
    Store::Close();
    EXPECT_FALSE(fs::exists(folder + "/save-damaged-1.moving")) << names.size();
    for (const std::string& name : names) {
      EXPECT_TRUE(ContentsOf(fs::path(folder) / name) == "the damaged save's " + name) << name;
    }
    for (const auto& entry : fs::directory_iterator(folder)) fs::remove(entry.path());
  }
}

TEST_F(StoreTest, AFailedCommitIsReportedOnceToThePlayerAndRetried) {
  ASSERT_TRUE(Succeeded(StartProcess([&] {
    Reopen();
    std::signal(SIGXFSZ, SIG_IGN);
    rlimit roomy{};
    getrlimit(RLIMIT_FSIZE, &roomy);
    const rlimit full{0, roomy.rlim_max};

    // Standard error is a file, which can't grow either: telling the player must not fail for that.
    FILE* told = std::tmpfile();
    if (!told || dup2(fileno(told), STDERR_FILENO) < 0) return false;
    setrlimit(RLIMIT_FSIZE, &full);
    Store::Set("gems", "50");
    Store::Flush();
    test::RunFrames(5);
    setrlimit(RLIMIT_FSIZE, &roomy);
    test::RunFrames(1);

    std::string text(1 << 16, '\0');
    text.resize(pread(fileno(told), text.data(), text.size(), 0) > 0 ? std::strlen(text.c_str()) : 0);
    return test::TakeErrors().size() == 1 && text.find("Saving works again") != std::string::npos;
  })));
  Reopen();
  EXPECT_EQ(Store::Get("gems"), "50");
}

TEST_F(StoreTest, ASecondCopyIsRefused) {
  const pid_t first = StartProcess([&] { return Store::Open(folder).opened && raise(SIGSTOP) == 0; });
  waitpid(first, nullptr, WUNTRACED);
  const Store::OpenResult result = Store::Open(folder);
  kill(first, SIGCONT);
  EXPECT_TRUE(Succeeded(first));
  EXPECT_FALSE(result.opened);
  EXPECT_NE(result.notice.find("Another copy"), std::string::npos);
  Reopen();
}

TEST_F(StoreTest, AFolderThatCannotBeWrittenIsRefused) {
  // The folders could be made, but not the database in them; and no folder has a name that long.
  for (const std::string& tooLong : {fmt::format("{0}/{1}/{1}/{1}", folder, std::string(200, 'a')),
                                     fmt::format("{}/{}/saves", folder, std::string(300, 'a'))}) {
    const Store::OpenResult result = Store::Open(tooLong);
    EXPECT_FALSE(result.opened);
    EXPECT_NE(result.notice.find("longer than the system allows"), std::string::npos) << result.notice;
  }
  EXPECT_TRUE(fs::is_empty(folder));

  // A file in the way, and a folder that can't be entered or have one made in it: each is named.
  std::ofstream(folder + "/file") << "in the way";
  for (const auto& [tried, reason] : std::vector<std::pair<std::string, std::string>>{
           {folder + "/file", "it is a file, not a folder"},
           {folder + "/file/saves", folder + "/file is a file, not a folder"}}) {
    const Store::OpenResult result = Store::Open(tried);
    EXPECT_FALSE(result.opened);
    EXPECT_EQ(result.notice, fmt::format("Cannot keep saved games in {}: {}.", tried, reason));
  }
  fs::create_directory(folder + "/closed");
  fs::permissions(folder + "/closed", fs::perms::owner_all);
  fs::permissions(folder, static_cast<fs::perms>(0755));
  EXPECT_TRUE(Succeeded(StartProcess([&] {
    if (geteuid() != 0) return true;
    if (setuid(Nobody) != 0) return false;
    const Store::OpenResult closed = Store::Open(folder + "/closed/saves");
    const Store::OpenResult within = Store::Open(folder + "/new/saves");
    return closed.notice.find(folder + "/closed can't be entered; it belongs to root") != std::string::npos &&
           within.notice.find(folder + " belongs to root; make it yours again") != std::string::npos;
  })));
  fs::remove(folder + "/closed");

  // A link to a folder that is missing would be taken for a file in the way.
  fs::create_directory_symlink(folder + "/gone", folder + "/link");
  const Store::OpenResult dangling = Store::Open(folder + "/link/saves");
  EXPECT_NE(dangling.notice.find(folder + "/link is a link to a folder that is missing"), std::string::npos)
      << dangling.notice;
  EXPECT_FALSE(fs::exists(folder + "/gone"));
  fs::remove(folder + "/link");

  // Another user's folder, which its owner could write.
  fs::create_directory(folder + "/theirs");
  fs::permissions(folder, static_cast<fs::perms>(0755));
  EXPECT_TRUE(Succeeded(StartProcess([&] {
    // Only root can make a folder that is another user's.
    if (geteuid() != 0) return true;
    const Store::OpenResult result = setuid(Nobody) == 0 ? Store::Open(folder + "/theirs") : Store::OpenResult{};
    return result.notice.find("the folder belongs to root") != std::string::npos;
  })));
  fs::remove(folder + "/theirs");

  fs::permissions(folder, static_cast<fs::perms>(0555));
  EXPECT_TRUE(Succeeded(StartProcess([&] {
    const bool isOrdinaryUser = geteuid() != 0 || setuid(Nobody) == 0;
    const Store::OpenResult result = Store::Open(folder);
    return isOrdinaryUser && !result.opened && result.notice.find("read-only") != std::string::npos;
  })));
}

}  // namespace
}  // namespace engine
