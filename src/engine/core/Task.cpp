/*
 * Keeps the running coroutines and their waits in one scheduler, and resumes them from the main
 * loop's calls. A wait is stored with its clock and due time until ResumeDue or
 * ResumeAfterFixedStep completes its source. When a coroutine's frame goes, its destructor
 * finishes the shared state, which resumes whoever awaited it.
 */
#include "engine/core/Task.h"

#include <future>
#include <map>

#include "engine/core/DateTime.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace engine {
namespace {

/// A wait that ends on a later frame, once the given clock has reached `due`.
struct Wait {
  TaskSource<> source;
  CancellationToken token;
  double (*clock)();
  double due;
  std::uint64_t frame;
};

/// The running coroutines by owner, and what they wait for.
struct Scheduler {
  std::map<Handle, detail::Coroutine*> running;
  std::vector<Wait> waits;
  std::vector<TaskSource<>> fixedStepWaits;
  bool isShuttingDown = false;
};

Scheduler& GetScheduler() {
  static auto* scheduler = new Scheduler;
  return *scheduler;
}

Task<> WaitFor(double (*clock)(), float seconds, CancellationToken token) {
  const TaskSource<> source;
  GetScheduler().waits.push_back({source, std::move(token), clock, clock() + seconds, Time::FrameCount()});
  return source.GetTask();
}

}  // namespace

// An exception that no one met through Rethrow would vanish with the state, so it is thrown once
// more inside Log::Guard.
detail::TaskState::~TaskState() {
  if (!exception || isObserved) return;
  Log::Guard("a task", [&] {
    try {
      std::rethrow_exception(exception);
    } catch (const TaskCancelled&) {
      return;  // Cancellation is how a task is meant to end early.
    }
  });
}

void detail::TaskState::Finish() {
  isDone = true;
  if (GetScheduler().isShuttingDown) return;
  // The list is emptied before anyone runs, so that a resumed coroutine cannot change it during
  // the loop. Waiters that have died are null Refs.
  for (const Ref<Coroutine>& waiter : std::exchange(waiters, {})) {
    if (waiter) waiter->Resume();
  }
}

void detail::TaskState::Rethrow() {
  isObserved = true;
  if (exception) std::rethrow_exception(exception);
}

void detail::Coroutine::Begin(std::coroutine_handle<> frame, std::shared_ptr<TaskState> state) {
  _frame = frame;
  _state = std::move(state);
  GetScheduler().running.emplace(GetHandle(), this);
}

// Runs both after a normal end and when the frame is destroyed early; only the latter leaves
// _hasReturned false, and those who await it then get TaskCancelled. Refs to this coroutine turn
// null before Finish runs other code.
detail::Coroutine::~Coroutine() {
  GetScheduler().running.erase(GetHandle());
  Retire();
  if (!_hasReturned) _state->exception = std::make_exception_ptr(TaskCancelled{});
  _state->Finish();
}

std::suspend_never detail::Coroutine::final_suspend() noexcept {
  _hasReturned = true;
  return {};
}

void detail::Coroutine::Resume() {
  if (IsOrphan()) {
    _frame.destroy();
  } else {
    _frame.resume();
  }
}

// Collects first, because destroying a frame erases its entry from the map. That may also resume
// or destroy other coroutines, so each Ref is checked again.
void detail::Coroutine::DropOrphans() {
  std::vector<Ref<Coroutine>> orphans;
  for (const auto& [handle, coroutine] : GetScheduler().running) {
    if (coroutine->IsOrphan()) orphans.emplace_back(coroutine);
  }
  for (const Ref<Coroutine>& orphan : orphans) {
    if (orphan) orphan->_frame.destroy();
  }
}

void detail::Coroutine::DropAll() {
  auto& running = GetScheduler().running;
  while (!running.empty()) running.begin()->second->_frame.destroy();
}

CancellationToken CancellationSource::Token() const {
  CancellationToken token;
  token._isCancelled = _isCancelled;
  return token;
}

Task<> Tasks::NextFrame(CancellationToken token) { return DelayUnscaled(0.f, std::move(token)); }

Task<> Tasks::NextFixedStep() { return GetScheduler().fixedStepWaits.emplace_back().GetTask(); }

Task<> Tasks::Delay(float scaledSeconds, CancellationToken token) {
  return WaitFor(Time::Now, scaledSeconds, std::move(token));
}

Task<> Tasks::DelayUnscaled(float seconds, CancellationToken token) {
  return WaitFor(Time::UnscaledNow, seconds, std::move(token));
}

Task<> Tasks::WhenAll(std::vector<Task<>> tasks) {
  std::exception_ptr first;
  for (const Task<>& task : tasks) {
    try {
      co_await task;
    } catch (...) {
      // Later tasks are still awaited after a failure; the first exception in list order is the
      // one passed on.
      if (!first) first = std::current_exception();
    }
  }
  if (first) std::rethrow_exception(first);
}

Task<> Tasks::RunOnWorker(std::function<void()> job) {
  // The future joins its thread when this coroutine ends or is dropped.
  std::future<void> done = std::async(std::launch::async, std::move(job));
  do {
    co_await NextFrame();
    if (Clock::IsSimulated()) done.wait();  // or simulated time would race ahead of the job
  } while (done.wait_for(std::chrono::seconds{0}) != std::future_status::ready);
  // Rethrows here what the job threw on its thread.
  done.get();
}

void Tasks::ResumeDue() {
  std::vector<Wait> due;
  std::erase_if(GetScheduler().waits, [&](const Wait& wait) {
    // A wait never ends in the frame that made it: with a delay of 0 from frame 10, it ends in
    // frame 11 at the earliest, even if cancelled.
    const bool isOver = wait.frame < Time::FrameCount() && (wait.token.IsCancelled() || wait.clock() >= wait.due);
    if (isOver) due.push_back(wait);
    return isOver;
  });
  // Due waits have left the list by now, so resumed code can add new ones. The token is read
  // again, as an earlier resumption may have cancelled it.
  for (const Wait& wait : due) {
    if (wait.token.IsCancelled()) wait.source.Cancel();
    wait.source.Complete();
  }
}

void Tasks::ResumeAfterFixedStep() {
  // A wait added by resumed code goes into the fresh list, for the next step.
  for (const TaskSource<>& source : std::exchange(GetScheduler().fixedStepWaits, {})) source.Complete();
}

void Tasks::Shutdown() {
  Scheduler& scheduler = GetScheduler();
  // Set before the drop, so that no dying coroutine resumes another; the reset below clears it
  // again.
  scheduler.isShuttingDown = true;
  detail::Coroutine::DropAll();
  scheduler = {};
}

}  // namespace engine
