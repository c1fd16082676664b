#include "support/ScriptRunner.h"

#include <sys/mman.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstring>
#include <ctime>

#include "engine/render/Screen.h"
#include "support/Command.h"
#include "support/CommitLedger.h"
#include "support/Testing.h"

namespace playtest {
namespace {

/// What one run of the game leaves for the next. It lies in memory that the processes share.
struct Progress {
  enum class Stage { Starting, Playing, Quitting };

  Stage stage = Stage::Starting;
  std::size_t line = 0;
  bool wantsAnotherRun = false;
  /// A timer is set to kill the game at a moment of its choosing.
  bool isKillArmed = false;
  /// Each run checks, before it boots, that the save holds what the one before committed.
  bool auditsCommits = false;
  DateTime date;
  glm::ivec2 windowSize;
};

struct ExpectedError {
  std::string text;
  bool hasCome = false;
};

Progress* progress = nullptr;
std::vector<ExpectedError> expectedErrors;

/// A folder that goes, with all in it, when this object does.
class TemporaryFolder {
 public:
  TemporaryFolder() : _path((std::filesystem::temp_directory_path() / "playtest-XXXXXX").string()) {
    if (!mkdtemp(_path.data())) throw Failure("can't make a temporary folder: {}", std::strerror(errno));
  }
  TemporaryFolder(const TemporaryFolder&) = delete;
  ~TemporaryFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(_path, ignored);
  }

  const std::string& Path() const { return _path; }

 private:
  std::string _path;
};

void CheckLoggedErrors() {
  for (const std::string& error : test::TakeErrors()) {
    bool isExpected = false;
    for (ExpectedError& expected : expectedErrors) {
      if (error.find(expected.text) != std::string::npos) isExpected = expected.hasCome = true;
    }
    if (!isExpected) throw Failure("the game logged an error: {}", error);
  }
}

void CheckErrorsAtEnd() {
  CheckLoggedErrors();
  for (const ExpectedError& expected : expectedErrors) {
    if (!expected.hasCome) throw Failure("the expected error \"{}\" was never logged", expected.text);
  }
}

void AskForAnotherRun(Arguments& arguments) {
  progress->date = Clock::UtcNow() + (arguments.HasMore() ? arguments.Duration() : TimeSpan{0});
  progress->windowSize = Screen::WindowSize();
  progress->wantsAnotherRun = true;
}

void Report(const Script& script, std::string_view problem) {
  std::fflush(stdout);
  if (progress->stage == Progress::Stage::Playing) {
    const ScriptLine& line = script.lines[progress->line];
    fmt::print(stderr, "{}: {}\n  failed: {}\n", line.place, line.text, problem);
  } else {
    const bool isStarting = progress->stage == Progress::Stage::Starting;
    fmt::print(stderr, "while the game {}:\n  failed: {}\n", isStarting ? "started" : "quit", problem);
  }
}

void Execute(const ScriptLine& line, Harness& game) {
  progress->stage = Progress::Stage::Playing;
  const Command& command = *Commands::Find(line.words.front());
  Arguments arguments(std::span(line.words).subspan(1));
  try {
    command.run(game, arguments);
  } catch (const Failure&) {
    CheckLoggedErrors();  // An error that came first is the likelier cause.
    throw;
  }
  if (arguments.HasMore()) throw Failure("too many arguments for {}", command.usage);
  CheckLoggedErrors();
  std::fflush(stdout);
}

/// Kills the game after that long. The next run goes on at the simulated time of the kill. The system's timer sends the
/// signal itself, as a thread woken for it on a busy machine might come only after a boot of a few milliseconds.
void KillAfter(std::chrono::duration<double> delay) {
  Loop::Add(Phase::FrameEnd, [] { progress->date = Clock::UtcNow(); });
  sigevent kill{};
  kill.sigev_notify = SIGEV_SIGNAL;
  kill.sigev_signo = SIGKILL;
  timer_t timer{};
  if (timer_create(CLOCK_MONOTONIC, &kill, &timer) != 0) throw Failure("can't set a timer: {}", std::strerror(errno));
  // A time of zero would disarm it.
  const auto nanoseconds =
      std::max<std::int64_t>(1, std::chrono::duration_cast<std::chrono::nanoseconds>(delay).count());
  itimerspec when{};
  when.it_value = {.tv_sec = nanoseconds / 1'000'000'000, .tv_nsec = nanoseconds % 1'000'000'000};
  progress->isKillArmed = true;
  if (timer_settime(timer, 0, &when, nullptr) != 0) throw Failure("can't set a timer: {}", std::strerror(errno));
}

/// The form of `kill-within` whose time counts from before the boot, when a run begins at it.
bool IsBootKill(const ScriptLine& line) {
  return line.words.front() == "kill-within" && line.words.size() == 3 && line.words[2] == "boot";
}

/// Commands that, at the top of a script or of a run, take effect before the game boots.
bool IsForTheBoot(const ScriptLine& line) {
  return line.words.front() == "expect-error" || line.words.front() == "audit-commits";
}

/// Plays from the present line to the script's end or the next restart.
int PlayOneRun(const Script& script, const Harness::Options& options) {
  test::CollectErrors();
  Harness game;
  try {
    // Errors that are expected first of all may come from the start-up.
    std::size_t& line = progress->line;
    const bool checksCommits = progress->auditsCommits;
    for (; line < script.lines.size() && IsForTheBoot(script.lines[line]); ++line) {
      Execute(script.lines[line], game);
    }

    progress->stage = Progress::Stage::Starting;
    // What the next run starts from, should this one be killed before its first frame.
    progress->date = options.date;
    progress->windowSize = {options.width, options.height};
    if (checksCommits) CommitLedger::Check(options.dataFolder);
    if (progress->auditsCommits) CommitLedger::Start(options.dataFolder);
    const bool killsTheBoot = line < script.lines.size() && IsBootKill(script.lines[line]);
    if (killsTheBoot) {
      const float seconds = Arguments(std::span(script.lines[line].words).subspan(1, 1)).Number();
      KillAfter(std::chrono::duration<double>(RandomSource(~options.seed).Range(0.f, seconds)));
    }
    Assets::MountDefault();
    game.Boot(options);
    CheckLoggedErrors();
    if (killsTheBoot) ++line;

    for (; line < script.lines.size(); ++line) {
      Execute(script.lines[line], game);
      if (progress->wantsAnotherRun) break;
    }

    progress->stage = Progress::Stage::Quitting;
    game.Quit();
    CheckErrorsAtEnd();
    return EXIT_SUCCESS;
  } catch (const std::exception& exception) {
    Report(script, exception.what());
    progress->stage = Progress::Stage::Quitting;
    return EXIT_FAILURE;
  }
}

bool PlayInChild(const Script& script, const Harness::Options& options) {
  std::fflush(nullptr);
  const pid_t child = fork();
  if (child < 0) throw Failure("can't start the game: {}", std::strerror(errno));
  if (child == 0) {
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    std::exit(PlayOneRun(script, options));
  }

  int status = -1;
  waitpid(child, &status, 0);
  if (!WIFSIGNALED(status)) {
    progress->isKillArmed = false;  // The run ended before its kill came.
    return status == 0;
  }
  if (WTERMSIG(status) == SIGKILL && (progress->wantsAnotherRun || progress->isKillArmed)) return true;
  Report(script, fmt::format("the game crashed: {}", strsignal(WTERMSIG(status))));
  return false;
}

/// After a kill at a random moment, the game goes on with the next such kill. After the last it only boots once more.
std::size_t NextKill(const Script& script, std::size_t line) {
  std::size_t next = line + 1;
  while (next < script.lines.size() && script.lines[next].words.front() != "kill-within") ++next;
  return next;
}

}  // namespace

PLAY_COMMAND("expect-error TEXT", "from here on errors with this text are allowed, and this run must log one") {
  expectedErrors.push_back({arguments.Word()});
}

PLAY_COMMAND("allow-errors", "like expect-error, for any error or none") { expectedErrors.push_back({"", true}); }

PLAY_COMMAND("restart [DURATION]", "quits, and starts the game again on the same data that much later") {
  AskForAnotherRun(arguments);
}

PLAY_COMMAND("kill [DURATION]", "the same, but the game is killed and has no chance to save") {
  CheckErrorsAtEnd();
  AskForAnotherRun(arguments);
  std::raise(SIGKILL);
}

PLAY_COMMAND("kill-within SECONDS [boot]",
             "kills the game at a random moment within that many real seconds; it goes on at the next kill-within, "
             "and with boot, a run that begins here counts them from before its boot") {
  const float seconds = arguments.Number();
  if (arguments.HasMore() && arguments.Word() != "boot") throw Failure("kill-within takes only the word boot");
  progress->windowSize = Screen::WindowSize();
  KillAfter(std::chrono::duration<double>(game.Whim().Range(0.f, seconds)));
}

PLAY_COMMAND("audit-commits",
             "from now on (at the top, from the boot on) each run checks, before it boots, that the save is what was "
             "committed last") {
  progress->auditsCommits = true;
  if (game.IsBooted()) CommitLedger::Start(Application::GetSettings().dataFolder);
}

int RunScript(const Script& script, Harness::Options options) {
  for (const ScriptLine& line : script.lines) {
    if (!Commands::Find(line.words.front())) throw Failure("{}: unknown command {}", line.place, line.words.front());
  }

  std::optional<TemporaryFolder> temporaryFolder;
  if (options.dataFolder.empty()) options.dataFolder = temporaryFolder.emplace().Path();
  if (!options.trace.empty()) std::ofstream(options.trace, std::ios::trunc).close();

  void* shared = mmap(nullptr, sizeof(Progress), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
  if (shared == MAP_FAILED) throw Failure("can't share memory: {}", std::strerror(errno));
  progress = new (shared) Progress;

  while (PlayInChild(script, options)) {
    if (!progress->wantsAnotherRun && !progress->isKillArmed) return EXIT_SUCCESS;
    options.date = progress->date;
    options.width = progress->windowSize.x;
    options.height = progress->windowSize.y;
    // With the same numbers again, a run would make the same GUIDs as the one before.
    options.seed = RandomSource(options.seed).Next();
    const std::size_t next = progress->wantsAnotherRun ? progress->line + 1 : NextKill(script, progress->line);
    const bool auditsCommits = progress->auditsCommits;
    progress->~Progress();
    new (progress) Progress{.line = next, .auditsCommits = auditsCommits};
  }
  return EXIT_FAILURE;
}

}  // namespace playtest
