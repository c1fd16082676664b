#include <gtest/gtest.h>
#include <sys/resource.h>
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
  if (child == 0) _exit(function() ? 0 : 1);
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

TEST_F(StoreTest, ASettingAsideThatAKillCutShortKeepsTheDatabaseWithItsLog) {
  const fs::path file = fs::path(folder) / "save.db";
  Reopen();
  Store::Set("coins", "9");
  Store::Close();
  const std::string database = ContentsOf(file);
  std::ofstream(fs::path(folder) / "save-damaged-1.db") << "an earlier damaged save";
  std::ofstream(fs::path(folder) / "save-damaged-2.db-wal") << "the log, moved before the kill";

  const Store::OpenResult result = Store::Open(folder);
  EXPECT_TRUE(result.opened);
  EXPECT_NE(result.notice.find("save-damaged-2.db"), std::string::npos) << result.notice;
  EXPECT_TRUE(Store::Keys().empty());
  EXPECT_TRUE(ContentsOf(fmt::format("{}/save-damaged-2.db", folder)) == database);
  EXPECT_EQ(ContentsOf(fmt::format("{}/save-damaged-2.db-wal", folder)), "the log, moved before the kill");
  EXPECT_FALSE(fs::exists(fmt::format("{}/save-damaged-3.db", folder)));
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
  std::ofstream(folder + "/file") << "in the way";
  EXPECT_FALSE(Store::Open(folder + "/file/saves").opened);

  fs::permissions(folder, static_cast<fs::perms>(0555));
  EXPECT_TRUE(Succeeded(StartProcess([&] {
    constexpr uid_t Nobody = 65534;
    const bool isOrdinaryUser = geteuid() != 0 || setuid(Nobody) == 0;
    const Store::OpenResult result = Store::Open(folder);
    return isOrdinaryUser && !result.opened && result.notice.find("read-only") != std::string::npos;
  })));
}

}  // namespace
}  // namespace engine
