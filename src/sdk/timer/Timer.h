#pragma once

#include "sdk/Prelude.h"

namespace sdk {

enum class TimerState { Stopped, StartingDelayed, Started, Paused };

/// A named clock that the timer service advances once a frame. A running timer is kept alive by the service, whatever
/// became of its owner, until it is stopped or the scene changes. Its callbacks may stop, restart or replace it.
class Timer : public Object, public std::enable_shared_from_this<Timer> {
 public:
  /// Starts a stopped timer afresh, after the delay if there is one, and resumes a paused one.
  void Start(float delay = 0.f);
  void Stop();
  void Pause();
  void Resume();

  /// A running or paused timer goes on from its initial duration and keeps its loops; a stopped one starts afresh.
  void Restart(float delay = 0.f);

  /// These change only the state, so they matter only to a timer that is registered.
  void StartDelayed(float delay);
  void SetStarted();
  void SetState(TimerState state) { _state = state; }

  const std::string& Id() const { return _id; }
  void SetId(std::string id) { _id = std::move(id); }
  TimerState State() const { return _state; }
  bool IsRunning() const { return _state == TimerState::StartingDelayed || _state == TimerState::Started; }

  /// What is left of a countdown; what has passed on a stopwatch.
  float Seconds() const { return _seconds; }
  void SetSeconds(float seconds) { _seconds = seconds; }
  int IntSeconds() const { return RoundToInt(_seconds); }
  float InitialDuration() const { return _initSeconds; }
  float DeltaTime() const { return _ignoreTimeScale ? Time::UnscaledDelta() : Time::Delta(); }

  /// The next start uses this delay up.
  void SetStartDelay(float delay) { _currentStartDelay = delay; }
  void SetIgnoreTimeScale(bool ignore) { _ignoreTimeScale = ignore; }

  /// The timer stands still while the condition is false, and once its owner is gone. An empty one removes it.
  void SetCanTickCondition(const Object* owner, std::function<bool()> condition);
  bool CanTick() const;

  /// For the timer service.
  void TryTick();
  void StopOnSceneChange();

  Signal<> OnStarted;
  Signal<> OnTicked;
  Signal<> OnSecondPassed;
  Signal<> OnPaused;
  Signal<> OnResumed;
  Signal<> OnStopped;

 protected:
  explicit Timer(std::string id) : _id(std::move(id)) {}

  void TryAutoStart();
  void HandleSecondPassedAction();
  virtual void PrepareRun() = 0;
  virtual void Tick() = 0;

  /// Makes `callback` the slot's only handler.
  static void Replace(Signal<>& slot, Callback<> callback);

  float _seconds = 0.f;
  float _initSeconds = 0.f;
  bool _keepAcrossScenes = false;

 private:
  friend class TimerService;

  std::string _id;
  TimerState _state = TimerState::Stopped;
  float _currentStartDelay = 0.f;
  Ref<const Object> _conditionOwner;
  std::function<bool()> _canTickCondition;
  int _lastIntSecond = 0;
  bool _ignoreTimeScale = false;
  bool _isRegistered = false;
  bool _isLeaving = false;
};

/// Counts a fixed or a random duration down, a number of times. It notices its end one tick late and drops the
/// overshoot. The setters chain, and each callback setter replaces the slot's handlers:
///
///     _cooldown = CountdownTimer::Create("Cooldown", 2.f)->OnComplete({this, &Tower::Reload});
class CountdownTimer final : public Timer {
 public:
  using Ptr = std::shared_ptr<CountdownTimer>;

  /// A loop count of 0 also loops for ever.
  static constexpr int Forever = -1;

  /// With a duration above 0 it is running on return; pause it at once to hold it.
  static Ptr Create(std::string id, float duration, int loopCount = 1);

  /// Draws each loop's duration between two bounds. It waits to be started.
  static Ptr CreateRandom(std::string id, Vec2 randomDuration, int loopCount = 1);

  Ptr SetDuration(float duration);
  Ptr SetLoopCount(int loopCount);
  Ptr SetInfiniteLoopCount() { return SetLoopCount(Forever); }
  Ptr WithStartDelay(float delay);
  Ptr IgnoreTimeScale(bool ignore = true);
  Ptr CanTickCondition(const Object* owner, std::function<bool()> condition);
  Ptr KeepAcrossScenes();

  Ptr OnComplete(Callback<> action) { return With(OnCountdownComplete, std::move(action)); }
  Ptr OnLoop(Callback<> action) { return With(OnLoopComplete, std::move(action)); }
  Ptr OnStart(Callback<> action) { return With(OnStarted, std::move(action)); }
  Ptr OnTick(Callback<> action) { return With(OnTicked, std::move(action)); }
  Ptr OnSecond(Callback<> action) { return With(OnSecondPassed, std::move(action)); }
  Ptr OnPause(Callback<> action) { return With(OnPaused, std::move(action)); }
  Ptr OnResume(Callback<> action) { return With(OnResumed, std::move(action)); }
  Ptr OnStop(Callback<> action) { return With(OnStopped, std::move(action)); }

  /// The fixed duration, or a new draw.
  float GetDuration() const;
  void ResetDuration();

  /// 1 at the start of a loop, 0 at its end.
  float CountdownPercent() const { return _initSeconds != 0.f ? _seconds / _initSeconds : 0.f; }

  Signal<> OnCountdownComplete;
  Signal<> OnLoopComplete;

 private:
  CountdownTimer(std::string id, int loopCount) : Timer(std::move(id)), _loopCount(loopCount) {}

  void PrepareRun() override;
  void Tick() override;
  void OnTimeout();
  Ptr With(Signal<>& slot, Callback<> action);
  Ptr Self();

  std::optional<Vec2> _randomDuration;
  float _duration = 0.f;
  int _loopCount;
  int _remainingLoopCount = 0;
};

/// Counts up from the moment it is made.
class StopwatchTimer final : public Timer {
 public:
  using Ptr = std::shared_ptr<StopwatchTimer>;

  static Ptr Create(std::string id);

  Ptr SetDuration(float seconds);
  Ptr OnSecond(Callback<> action);
  Ptr IgnoreTimeScale(bool ignore = true);
  Ptr KeepAcrossScenes();

 private:
  explicit StopwatchTimer(std::string id) : Timer(std::move(id)) {}

  void PrepareRun() override { _seconds = 0.f; }
  void Tick() override;
  Ptr Self();
};

/// Countdowns that run one after another. A chain that has started goes on without the sequence, also after Clear.
class CountDownSequence {
 public:
  /// Holds the countdown until its turn.
  CountDownSequence& Append(CountdownTimer::Ptr countdown);
  CountDownSequence& OnComplete(Callback<> action);

  void Start();
  void Pause();
  void Resume();

  /// Stops the countdowns that Start has not taken yet, and forgets the running one and the completion callback.
  void Clear();

 private:
  /// What the chain's handlers share with the sequence.
  struct Progress {
    std::weak_ptr<CountdownTimer> activeTimer;
    Callback<> onComplete;
  };

  std::vector<CountdownTimer::Ptr> _timerQueue;
  std::shared_ptr<Progress> _progress = std::make_shared<Progress>();
};

}  // namespace sdk
