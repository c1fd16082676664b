/*
 * Starts a service once its dependencies have started. TryStartInitialization either begins at
 * once or subscribes to the provider's event, which each completing service raises through
 * OnInitialized. A waiting service then checks its whole list again.
 */
#include "app/services/BaseService.h"

#include "app/services/ServiceProvider.h"
#include "sdk/extensions/Collections.h"
#include "sdk/logger/Logger.h"

namespace app {

void BaseService::TryStartInitialization() {
  _isInitialized = false;
  if (IsAllDependenciesInitialized()) {
    OnInitializationStart();
  } else {
    WaitForDependencies();
  }
}

namespace {
const BaseService* starting = nullptr;
}  // namespace

const BaseService* BaseService::Starting() { return starting; }

std::vector<const BaseService*> BaseService::StartsAfter() const {
  std::vector<const BaseService*> started;
  std::vector<const BaseService*> open(dependencies.begin(), dependencies.end());
  while (!open.empty()) {
    const BaseService* next = open.back();
    open.pop_back();
    // Skipping what is already noted also ends the walk when dependencies lead back to themselves.
    if (!next || Contains(started, next)) continue;
    started.push_back(next);
    open.insert(open.end(), next->dependencies.begin(), next->dependencies.end());
  }
  return started;
}

void BaseService::OnInitializationStart() {
  const BaseService* outer = std::exchange(starting, this);
  try {
    Initialize();
  } catch (...) {
    starting = outer;
    throw;
  }
  // Restored before completion is reported, so lookups made by that event's listeners are not
  // taken for this service's own.
  starting = outer;
  if (AutoCompleteInitialization()) OnInitialized();
}

void BaseService::OnInitialized() {
  // Set before the event is raised, because its listeners test this flag to decide whether they
  // can start.
  _isInitialized = true;
  ServiceProvider::Instance().OnServiceInitializedEvent()(*this);
}

bool BaseService::IsAllDependenciesInitialized() const {
  for (const BaseService* dependency : dependencies) {
    if (!dependency) {
      // A null entry is logged but counts as met, so it does not hold the service back.
      Logger::LogWarning(this, "Dependency is Null in " + Name());
    } else if (!dependency->IsInitialized()) {
      return false;
    }
  }
  return true;
}

void BaseService::WaitForDependencies() {
  _isWaitingForDependencies = true;
  ServiceProvider::Instance().OnServiceInitializedEvent().Add({this, &BaseService::HandleServiceInitialized});
}

void BaseService::StopWaiting() {
  _isWaitingForDependencies = false;
  ServiceProvider::Instance().OnServiceInitializedEvent().Remove({this, &BaseService::HandleServiceInitialized});
}

void BaseService::HandleServiceInitialized(BaseService& completed) {
  if (!_isWaitingForDependencies || std::ranges::find(dependencies, &completed) == dependencies.end()) return;
  if (!IsAllDependenciesInitialized()) return;
  // Unsubscribes first, since the start may raise this same event again inside the call.
  StopWaiting();
  TryStartInitialization();
}

void BaseService::HandleDispose() {
  StopWaiting();
  // A service that was still waiting never ran Initialize, so it only stops waiting.
  if (!_isInitialized) return;
  Log::Guard("a service's disposal", [this] { Dispose(); });
  _isInitialized = false;
}

}  // namespace app
