#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <type_traits>
#include <variant>
#include <vector>

#include "engine/core/Callback.h"

namespace engine {

/// Thrown at an await whose task was cancelled or dropped. Unlike other exceptions it may end a task unlogged.
struct TaskCancelled : std::exception {
  const char* what() const noexcept override { return "The task was cancelled"; }
};

namespace detail {

class Coroutine;

/// What a task and those who wait for it share.
struct TaskState {
  ~TaskState();

  /// Marks the task done and resumes its waiters, at most once.
  void Finish();
  void Rethrow();

  std::vector<Ref<Coroutine>> waiters;
  std::exception_ptr exception;
  bool isDone = false;
  bool isObserved = false;
};

/// A task's state and, once it is done, its result.
template <class T>
struct TaskResult : TaskState {
  std::optional<std::conditional_t<std::is_void_v<T>, std::monostate, T>> value;
};

/// The part of a promise that does not depend on its result.
class Coroutine : public Object {
 public:
  ~Coroutine() override;

  std::suspend_never initial_suspend() noexcept { return {}; }
  std::suspend_never final_suspend() noexcept;
  void unhandled_exception() { _state->exception = std::current_exception(); }

  /// Runs on, or is dropped when its owner is gone.
  void Resume();

  static void DropOrphans();
  static void DropAll();

 protected:
  void Begin(std::coroutine_handle<> frame, std::shared_ptr<TaskState> state);

  std::shared_ptr<TaskState> _state;
  Handle _owner;

 private:
  bool IsOrphan() const { return generations[_owner.slot] != _owner.generation; }

  std::coroutine_handle<> _frame;
  bool _hasReturned = false;
};

/// The promise's part that keeps a returned value.
template <class T>
struct Returning : Coroutine {
  void return_value(T value) { static_cast<TaskResult<T>&>(*_state).value = std::move(value); }
};

template <>
struct Returning<void> : Coroutine {
  void return_void() {}
};

}  // namespace detail

/// An eager main-thread coroutine: it runs up to its first real wait inside the call, and goes on whether or not the
/// Task is kept. One that is a member of an Object is dropped, not resumed, once that object is gone. An exception
/// that nobody awaits is logged. Take parameters by value, and make no lambda with captures a coroutine.
template <class T = void>
class Task {
 public:
  struct promise_type : detail::Returning<T> {
    promise_type() = default;

    template <class First, class... Rest>
      requires std::is_convertible_v<First*, const Object*>
    promise_type(First& owner, Rest&...) {
      this->_owner = static_cast<const Object&>(owner).GetHandle();
    }

    Task get_return_object() {
      auto result = std::make_shared<detail::TaskResult<T>>();
      this->Begin(std::coroutine_handle<promise_type>::from_promise(*this), result);
      return Task(std::move(result));
    }
  };

  /// A task that is done already.
  Task() = default;

  bool IsDone() const { return !_result || _result->isDone; }

  /// What a finished task returned; throws what it threw.
  T Result() const {
    if (_result) _result->Rethrow();
    if constexpr (!std::is_void_v<T>) return _result ? _result->value.value() : T{};
  }

  bool await_ready() const { return IsDone(); }
  T await_resume() const { return Result(); }

  template <class Promise>
  void await_suspend(std::coroutine_handle<Promise> waiter) const {
    _result->waiters.emplace_back(&waiter.promise());
  }

 private:
  template <class>
  friend class TaskSource;

  explicit Task(std::shared_ptr<detail::TaskResult<T>> result) : _result(std::move(result)) {}

  std::shared_ptr<detail::TaskResult<T>> _result;
};

/// The other end of a task that is finished by hand. Copies share the task, the first answer counts, and its waiters
/// run inside that call.
template <class T = void>
class TaskSource {
 public:
  Task<T> GetTask() const { return Task<T>(_result); }
  bool IsDone() const { return _result->isDone; }

  template <class... Value>
  void Complete(Value&&... value) const {
    if (IsDone()) return;
    _result->value.emplace(std::forward<Value>(value)...);
    std::shared_ptr(_result)->Finish();
  }

  void Fail(std::exception_ptr exception) const {
    if (IsDone()) return;
    _result->exception = std::move(exception);
    std::shared_ptr(_result)->Finish();
  }

  void Cancel() const { Fail(std::make_exception_ptr(TaskCancelled{})); }

 private:
  std::shared_ptr<detail::TaskResult<T>> _result = std::make_shared<detail::TaskResult<T>>();
};

/// Tells a task that its work is no longer wanted. The default token is never cancelled.
class CancellationToken {
 public:
  bool IsCancelled() const { return _isCancelled && *_isCancelled; }

  void ThrowIfCancelled() const {
    if (IsCancelled()) throw TaskCancelled{};
  }

 private:
  friend class CancellationSource;

  std::shared_ptr<const bool> _isCancelled;
};

/// Cancels the tasks that were given its tokens.
class CancellationSource {
 public:
  CancellationToken Token() const;
  void Cancel() { *_isCancelled = true; }

 private:
  std::shared_ptr<bool> _isCancelled = std::make_shared<bool>(false);
};

/// Things to await. A cancelled wait throws TaskCancelled on the next frame.
namespace Tasks {

Task<> NextFrame(CancellationToken token = {});
Task<> NextFixedStep();
Task<> Delay(float scaledSeconds, CancellationToken token = {});
Task<> DelayUnscaled(float seconds, CancellationToken token = {});

/// Waits for all of them, then throws the first one's exception, if any.
Task<> WhenAll(std::vector<Task<>> tasks);

/// Runs a job on a thread of its own and resumes on the main thread. The job touches no Object and nothing else of
/// the engine. Quitting waits for it.
Task<> RunOnWorker(std::function<void()> job);

template <class T>
Task<T> RunOnWorker(std::function<T()> job) {
  auto result = std::make_shared<T>();
  co_await RunOnWorker([result, job] { *result = job(); });
  co_return std::move(*result);
}

/// For the loop.
void ResumeDue();
void ResumeAfterFixedStep();
void Shutdown();

}  // namespace Tasks
}  // namespace engine
