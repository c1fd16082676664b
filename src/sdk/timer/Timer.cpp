/*
 * Runs countdowns and stopwatches as a small state machine that TryTick advances by the frame's
 * delta. Start registers a timer with the service and Stop unregisters it; between them the
 * subclass's PrepareRun sets the first value and its Tick moves it. Signals are raised in the
 * middle of these steps, so their order decides what a handler may do. CountDownSequence links
 * countdowns by adding handlers to their completion signals.
 */
#include "sdk/timer/Timer.h"

#include "sdk/timer/TimerService.h"

namespace sdk {

void Timer::Start(float delay) {
  if (_state == TimerState::Paused) return Resume();
  if (_state != TimerState::Stopped || IsDestroyed()) return;

  // Registration comes before OnStarted can be raised. The other way round, a handler that stops
  // the timer would leave it registered though stopped.
  TimerService::RegisterTimer(*this);
  PrepareRun();
  // An argument above 0 wins over the stored delay; 0 or less falls back on it.
  if (delay <= 0.f) delay = _currentStartDelay;
  if (delay > 0.f) {
    StartDelayed(delay);
  } else {
    SetStarted();
  }
}

void Timer::Stop() {
  // The state changes first, so a Stop from within OnStopped returns here. That signal comes last,
  // after unregistering, so its handler can start the timer again.
  if (std::exchange(_state, TimerState::Stopped) == TimerState::Stopped) return;
  _seconds = 0.f;
  TimerService::UnregisterTimer(*this);
  OnStopped();
}

void Timer::Pause() {
  if (!IsRunning()) return;
  _state = TimerState::Paused;
  OnPaused();
}

void Timer::Resume() {
  if (_state != TimerState::Paused) return;
  // Resuming raises OnStarted as well as OnResumed. A timer paused during its start delay skips
  // the rest of the delay.
  SetStarted();
  OnResumed();
}

void Timer::Restart(float delay) {
  // Pausing turns a running timer into one that Start merely resumes, so PrepareRun is skipped and
  // the loops are kept. On that path `delay` has no effect.
  Pause();
  _seconds = _initSeconds;
  Start(delay);
}

void Timer::StartDelayed(float delay) {
  _currentStartDelay = delay;
  _state = TimerState::StartingDelayed;
}

void Timer::SetStarted() {
  _state = TimerState::Started;
  OnStarted();
}

void Timer::SetCanTickCondition(const Object* owner, std::function<bool()> condition) {
  _conditionOwner = owner;
  _canTickCondition = std::move(condition);
}

// A condition given with a null owner keeps the timer from ever ticking. The condition holds up
// the start delay too.
bool Timer::CanTick() const { return IsRunning() && (!_canTickCondition || (_conditionOwner && _canTickCondition())); }

void Timer::TryTick() {
  if (!CanTick()) return;
  if (_state == TimerState::Started) return Tick();
  _currentStartDelay -= DeltaTime();
  // The frame that ends the delay only starts the timer. With frames of 0.02, a delay of 0.05 runs
  // out on the third, and the first Tick comes on the fourth.
  if (_currentStartDelay <= 0.f) SetStarted();
}

void Timer::StopOnSceneChange() {
  if (!_keepAcrossScenes) Stop();
}

void Timer::TryAutoStart() {
  if (TimerService::AutoStartsTimers()) Start();
}

void Timer::HandleSecondPassedAction() {
  // IntSeconds rounds, so the signal comes near the half seconds: a stopwatch going from 0.4 to
  // 0.6 raises it for 1. A jump over several seconds raises it once.
  if (IntSeconds() == _lastIntSecond) return;
  OnSecondPassed();
  _lastIntSecond = IntSeconds();
}

void Timer::Replace(Signal<>& slot, Callback<> callback) {
  slot.Clear();
  slot.Add(std::move(callback));
}

CountdownTimer::Ptr CountdownTimer::Create(std::string id, float duration, int loopCount) {
  Ptr timer(new CountdownTimer(std::move(id), loopCount), FreeAtFrameEnd);
  // An automatic start happens before Create returns, so a handler chained on with OnStart misses
  // it.
  timer->_duration = timer->_seconds = duration;
  if (duration > 0.f) timer->TryAutoStart();
  return timer;
}

CountdownTimer::Ptr CountdownTimer::CreateRandom(std::string id, Vec2 randomDuration, int loopCount) {
  // The duration of 0 keeps Create from starting the timer before its bounds are set.
  Ptr timer = Create(std::move(id), 0.f, loopCount);
  timer->_randomDuration = randomDuration;
  return timer;
}

CountdownTimer::Ptr CountdownTimer::SetDuration(float duration) {
  // Also resets the current loop, so a running countdown begins again from the new value. On a
  // random timer it lasts until the next draw.
  _duration = _initSeconds = _seconds = duration;
  return Self();
}

CountdownTimer::Ptr CountdownTimer::SetLoopCount(int loopCount) {
  // Replaces the remaining loops as well, so a running timer obeys at once.
  _loopCount = _remainingLoopCount = loopCount;
  return Self();
}

CountdownTimer::Ptr CountdownTimer::WithStartDelay(float delay) {
  SetStartDelay(delay);
  return Self();
}

CountdownTimer::Ptr CountdownTimer::IgnoreTimeScale(bool ignore) {
  SetIgnoreTimeScale(ignore);
  return Self();
}

CountdownTimer::Ptr CountdownTimer::CanTickCondition(const Object* owner, std::function<bool()> condition) {
  SetCanTickCondition(owner, std::move(condition));
  return Self();
}

CountdownTimer::Ptr CountdownTimer::KeepAcrossScenes() {
  _keepAcrossScenes = true;
  return Self();
}

float CountdownTimer::GetDuration() const {
  // Each call on a random timer draws anew. InitialDuration() gives the value that the current
  // loop uses.
  return _randomDuration ? Random::Range(_randomDuration->x, _randomDuration->y) : _duration;
}

void CountdownTimer::ResetDuration() { _seconds = _initSeconds = GetDuration(); }

void CountdownTimer::PrepareRun() {
  ResetDuration();
  _remainingLoopCount = _loopCount;
}

void CountdownTimer::Tick() {
  // With a duration of 1 and steps of 0.4 the values are 0.6, 0.2 and -0.2, and the fourth tick
  // times out. OnTicked handlers can therefore see a negative value.
  if (_seconds > 0.f) {
    _seconds -= DeltaTime();
    OnTicked();
  } else {
    _seconds = 0.f;
    OnTimeout();
  }
  HandleSecondPassedAction();
}

void CountdownTimer::OnTimeout() {
  const bool isLastLoop = _remainingLoopCount == 1;
  // A count of 2 goes to 1 after the first loop and ends on the second. A count of 0 becomes -1,
  // which is Forever.
  if (_remainingLoopCount != Forever) --_remainingLoopCount;
  if (isLastLoop) {
    // Stopping before the signals lets a completion handler start this timer again; a later Stop
    // would cancel that run.
    Stop();
    OnCountdownComplete();
    OnLoopComplete();
  } else {
    OnLoopComplete();
    // Comes after the signal, so a duration set by the loop handler holds for the next loop,
    // whereas seconds set there are overwritten.
    ResetDuration();
  }
}

CountdownTimer::Ptr CountdownTimer::With(Signal<>& slot, Callback<> action) {
  Replace(slot, std::move(action));
  return Self();
}

CountdownTimer::Ptr CountdownTimer::Self() { return std::static_pointer_cast<CountdownTimer>(shared_from_this()); }

StopwatchTimer::Ptr StopwatchTimer::Create(std::string id) {
  Ptr timer(new StopwatchTimer(std::move(id)), FreeAtFrameEnd);
  timer->TryAutoStart();
  return timer;
}

StopwatchTimer::Ptr StopwatchTimer::SetDuration(float seconds) {
  // Leaves the initial duration at 0, so restarting a stopwatch goes back to 0 and not to this
  // value.
  _seconds = seconds;
  return Self();
}

StopwatchTimer::Ptr StopwatchTimer::OnSecond(Callback<> action) {
  Replace(OnSecondPassed, std::move(action));
  return Self();
}

StopwatchTimer::Ptr StopwatchTimer::IgnoreTimeScale(bool ignore) {
  SetIgnoreTimeScale(ignore);
  return Self();
}

StopwatchTimer::Ptr StopwatchTimer::KeepAcrossScenes() {
  _keepAcrossScenes = true;
  return Self();
}

void StopwatchTimer::Tick() {
  _seconds += DeltaTime();
  OnTicked();
  HandleSecondPassedAction();
}

StopwatchTimer::Ptr StopwatchTimer::Self() { return std::static_pointer_cast<StopwatchTimer>(shared_from_this()); }

CountDownSequence& CountDownSequence::Append(CountdownTimer::Ptr countdown) {
  // Create may have started the countdown already; one that is stopped is left as it is.
  countdown->Pause();
  _timerQueue.push_back(std::move(countdown));
  return *this;
}

CountDownSequence& CountDownSequence::OnComplete(Callback<> action) {
  _progress->onComplete = std::move(action);
  return *this;
}

void CountDownSequence::Start() {
  // Taking the queue makes a second Start do nothing until more countdowns are appended.
  const std::vector<CountdownTimer::Ptr> chain = std::exchange(_timerQueue, {});
  if (chain.empty()) return;

  for (std::size_t i = 0; i + 1 < chain.size(); ++i) {
    // Adds to the signal and keeps the countdown's own handlers. The captured pointers keep the
    // next countdown and the progress alive without the sequence.
    chain[i]->OnCountdownComplete.Add(Callback<>::Unowned([progress = _progress, next = chain[i + 1]] {
      // Restart gives the countdown its full duration, whatever ran off before it was appended.
      next->Restart();
      progress->activeTimer = next;
    }));
  }
  chain.back()->OnCountdownComplete.Add(Callback<>::Unowned([progress = _progress] {
    progress->activeTimer.reset();
    // The callback is taken out before it runs, so it runs once and may set a new one.
    std::exchange(progress->onComplete, {})();
  }));

  if (chain.size() == 1) {
    chain.front()->Start();
  } else {
    chain.front()->Restart();
  }
  _progress->activeTimer = chain.front();
}

void CountDownSequence::Pause() {
  // Does nothing before Start, after the last countdown, or after Clear until the chain moves on.
  if (const auto timer = _progress->activeTimer.lock()) timer->Pause();
}

void CountDownSequence::Resume() {
  if (const auto timer = _progress->activeTimer.lock()) timer->Resume();
}

void CountDownSequence::Clear() {
  *_progress = {};
  // The queue is emptied before the stops, so an OnStopped handler can append to the sequence
  // without disturbing this loop.
  for (const CountdownTimer::Ptr& timer : std::exchange(_timerQueue, {})) timer->Stop();
}

}  // namespace sdk
