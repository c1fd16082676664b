/*
 * Runs the selected tests, each in a process of its own. With any number of tests but one, the
 * program starts itself again once per test with a filter that names just that test. The child
 * then finds a single test selected, runs it in place and reports by its exit status. A run that
 * selects no test at all prints zero counts and succeeds.
 */
#include <fnmatch.h>
#include <gmock/gmock.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/Engine.h"
#include "support/Testing.h"

namespace {

using namespace engine;

// Follows GoogleTest's filter form, patterns split by colons with the excluded ones after the
// first minus. "Content*-*Names*" takes a name that matches the first part and not the second;
// "-*Names*" has nothing before the minus, so it takes all but the matches.
bool MatchesFilter(const std::string& name) {
  const auto matchesAny = [&](const std::string& patterns) {
    return std::ranges::any_of(std::views::split(patterns, ':'), [&](const auto& pattern) {
      return fnmatch(std::string(pattern.begin(), pattern.end()).c_str(), name.c_str(), 0) == 0;
    });
  };
  const std::string filter = GTEST_FLAG_GET(filter);
  const std::size_t minus = filter.find('-');
  return (minus == 0 || matchesAny(filter.substr(0, minus))) &&
         (minus == std::string::npos || !matchesAny(filter.substr(minus + 1)));
}

std::vector<std::string> SelectedTests() {
  std::vector<std::string> names;
  const testing::UnitTest& all = *testing::UnitTest::GetInstance();
  for (int i = 0; i < all.total_test_suite_count(); ++i) {
    const testing::TestSuite& suite = *all.GetTestSuite(i);
    for (int j = 0; j < suite.total_test_count(); ++j) {
      std::string name = fmt::format("{}.{}", suite.name(), suite.GetTestInfo(j)->name());
      if (MatchesFilter(name)) names.push_back(std::move(name));
    }
  }
  return names;
}

/// The services are static, so every test gets a process of its own.
int RunEachAlone(const std::vector<std::string>& tests) {
  std::size_t failed = 0;
  for (const std::string& test : tests) {
    std::string program = "/proc/self/exe";
    std::string filter = "--gtest_filter=" + test;
    char* arguments[] = {program.data(), filter.data(), nullptr};
    pid_t child = 0;
    // Stays -1 when the spawn fails, so a test that never started counts as failed.
    int status = -1;
    if (posix_spawn(&child, program.c_str(), nullptr, nullptr, arguments, environ) == 0) waitpid(child, &status, 0);
    if (status == 0) continue;
    ++failed;
    fmt::print(stderr, "FAILED{}: {}\n", WIFSIGNALED(status) ? " with a crash" : "", test);
  }
  fmt::print("{} passed, {} failed\n", tests.size() - failed, failed);
  return failed == 0 ? 0 : 1;
}

/// Prints only what fails, and fails a test that leaves a logged error untaken.
class Reporter final : public testing::EmptyTestEventListener {
  void OnTestPartResult(const testing::TestPartResult& result) override {
    if (!result.failed()) return;
    fmt::print(stderr, "{}:{}: {}\n", result.file_name() ? result.file_name() : "", result.line_number(),
               result.message());
  }

  void OnTestEnd(const testing::TestInfo&) override {
    // The failure added here comes back through OnTestPartResult, which prints it.
    for (const std::string& error : test::TakeErrors()) ADD_FAILURE() << "Logged error: " << error;
  }
};

}  // namespace

int main(int argc, char** argv) {
  testing::InitGoogleMock(&argc, argv);
  if (GTEST_FLAG_GET(list_tests)) return RUN_ALL_TESTS();
  if (const auto tests = SelectedTests(); tests.size() != 1) return RunEachAlone(tests);

  testing::TestEventListeners& listeners = testing::UnitTest::GetInstance()->listeners();
  // Release passes ownership to the caller, hence the delete; Append gives the new reporter to the
  // list.
  delete listeners.Release(listeners.default_result_printer());
  listeners.Append(new Reporter);

  Assets::MountDefault();
  // A fixed seed and a simulated clock give each test the same random numbers and the same
  // starting time on every run.
  Random::Seed(1);
  Clock::Simulate(DateTime(2026, 1, 5, 12));
  test::CollectErrors();
  const int result = RUN_ALL_TESTS();
  Loop::Shutdown();
  return result;
}
