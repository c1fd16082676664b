/*
 * Decides when the hooks of a component run. Synchronize compares the state a component should
 * have with the one it has, and on a change enters it in the tick lists or takes it out before it
 * calls the hook. Ticker walks one list per phase, after it has run the pending starts.
 */
#include "engine/scene/Component.h"

#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"

namespace engine {
namespace {

/// A removed component leaves a hole, which the next run of that list closes.
std::array<std::vector<Component*>, 3> tickLists;
std::vector<Ref<Component>> pendingStarts;

}  // namespace

RectTransform& Component::GetRect() const { return _gameObject->GetRect(); }

const std::string& Component::Name() const { return _gameObject->Name(); }

void Component::SetActive(bool isActive) { _gameObject->SetActive(isActive); }

void Component::SetEnabled(bool isEnabled) {
  _isEnabled = isEnabled;
  // Before OnCreate has run the flag is only stored; the activation that creates the component
  // reads it.
  if (_wasCreated) Synchronize();
}

void Component::Synchronize() {
  if (IsDestroyed() || _isBeingCreated) return;
  if (!_wasCreated && _gameObject->IsActiveInHierarchy()) {
    _wasCreated = _isBeingCreated = true;
    RunHook(&Component::OnCreate);
    _isBeingCreated = false;
  }

  const bool shouldLive = _isEnabled && !_isBeingDestroyed && _gameObject->IsActiveInHierarchy();
  // Stored before the hook runs, so an OnEnable that disables its own component gets its OnDisable
  // from the nested call.
  if (std::exchange(_isLive, shouldLive) == shouldLive) return;
  if (shouldLive) {
    Ticker::Add(*this);
    RunHook(&Component::OnEnable);
  } else {
    Ticker::Remove(*this);
    RunHook(&Component::OnDisable);
  }
}

void Component::RunHook(void (Component::*hook)()) {
  try {
    (this->*hook)();
  } catch (const std::exception& exception) {
    Log::Error("Exception in {} of {}: {}", TypeName(typeid(*this)), _gameObject->Path(), exception.what());
  }
}

void Ticker::Add(Component& component) {
  if (!component._wasStarted) pendingStarts.emplace_back(&component);
  for (std::size_t tick = 0; tick < tickLists.size(); ++tick) {
    if (!component._hasTick[tick]) continue;
    component._tickIndex[tick] = static_cast<std::uint32_t>(tickLists[tick].size());
    tickLists[tick].push_back(&component);
  }
}

void Ticker::Remove(Component& component) {
  for (std::size_t tick = 0; tick < tickLists.size(); ++tick) {
    // Erasing the entry would shift the indices of those behind it and upset a walk in progress.
    if (component._hasTick[tick]) tickLists[tick][component._tickIndex[tick]] = nullptr;
  }
}

void Ticker::RunStarts() {
  while (!pendingStarts.empty()) {
    for (Component* component : std::exchange(pendingStarts, {})) {
      // A component switched off and on before its start is queued twice; the mark lets only one
      // entry through.
      if (!component || !component->_isLive || std::exchange(component->_wasStarted, true)) continue;
      component->RunHook(&Component::OnStart);
    }
  }
}

void Ticker::Run(Component::TickKind tick, void (Component::*hook)()) {
  RunStarts();

  std::vector<Component*>& list = tickLists[tick];
  std::uint32_t count = 0;
  // Closes the holes in order: [A, null, C] becomes [A, C], and C's index goes from 2 to 1.
  for (Component* component : list) {
    if (!component) continue;
    component->_tickIndex[tick] = count;
    list[count++] = component;
  }
  list.resize(count);

  // Components enabled meanwhile join at the end, and wait for the next run.
  for (std::uint32_t i = 0; i < count; ++i) {
    if (list[i]) list[i]->RunHook(hook);
  }
}

}  // namespace engine
