/*
 * Keeps the live handlers of each event type apart from those waiting to join or leave. Register
 * and Deregister only touch the two waiting sets, and the next Raise merges them before it walks
 * the live set. A handler may raise the same event again, so a walk holds on to its own set and a
 * merge copies a set that is being walked.
 */
#include "sdk/events/EventBus.h"

namespace sdk {
namespace {

// The raw pointers stay valid because EventBus<T>::Bus never deletes a bus.
std::vector<const UntypedEventBus*>& AllBuses() {
  static std::vector<const UntypedEventBus*> buses;
  return buses;
}

}  // namespace

void UntypedEventBus::BindingSet::Add(std::shared_ptr<Binding> binding) {
  // With places 0 to 2 and 1 vacated, the next binding goes to 1 and is called before the one in
  // 2.
  const std::size_t place = _vacated.empty() ? _places.size() : _vacated.back();
  if (!_placeOf.emplace(binding.get(), place).second) return;
  if (_vacated.empty()) {
    _places.emplace_back();
  } else {
    _vacated.pop_back();
  }
  _places[place] = std::move(binding);
}

bool UntypedEventBus::BindingSet::Remove(const Binding* binding) {
  const auto entry = _placeOf.extract(binding);
  if (!entry) return false;
  _places[entry.mapped()] = nullptr;
  _vacated.push_back(entry.mapped());
  // Starting over at place 0 spares later walks a tail of nulls.
  if (IsEmpty()) Clear();
  return true;
}

void UntypedEventBus::BindingSet::Clear() {
  _places.clear();
  _vacated.clear();
  _placeOf.clear();
}

std::shared_ptr<UntypedEventBus::Binding> UntypedEventBus::BindingSet::FindEqual(const Binding& like) const {
  const auto found = std::ranges::find_if(_places, [&](const auto& held) { return held && held->Equals(like); });
  return found != _places.end() ? *found : nullptr;
}

UntypedEventBus::UntypedEventBus(const std::type_info& eventType) : _eventName(TypeName(eventType)) {
  AllBuses().push_back(this);
}

void UntypedEventBus::Register(std::unique_ptr<Binding> binding) {
  // Registering again before the next raise just cancels the departure, so the old binding keeps
  // its place.
  if (const auto leaving = _bindingsToClean.FindEqual(*binding)) {
    _bindingsToClean.Remove(leaving.get());
    return;
  }
  // A bus that is seldom raised must not fill up with the handlers of objects long gone.
  for (const auto& waiting : std::vector(_bindingsToAdd.Places())) {
    if (!waiting || waiting->IsAlive()) continue;
    _bindingsToAdd.Remove(waiting.get());
    _bindingsToClean.Remove(waiting.get());
  }
  _bindingsToAdd.Add(std::move(binding));
}

void UntypedEventBus::Deregister(const Binding& like) {
  auto binding = _bindings->FindEqual(like);
  if (!binding) binding = _bindingsToAdd.FindEqual(like);
  if (binding) {
    _bindingsToClean.Add(std::move(binding));
  } else if (like.IsAlive()) {
    // A dead owner's binding may already have been dropped, so only a living one is reported.
    Log::Error("A handler of {} is trying to deregister but it was not registered!", _eventName);
  }
}

void UntypedEventBus::ApplyQueuedChanges() {
  if (_bindingsToClean.IsEmpty() && _bindingsToAdd.IsEmpty()) return;
  if (_bindings.use_count() > 1) _bindings = std::make_shared<BindingSet>(*_bindings);

  for (const auto& binding : _bindingsToClean.Places()) {
    // A binding that came and went between two raises is only in the waiting set. Dropping it
    // there, before the additions below, keeps it from ever being called.
    if (binding && !_bindings->Remove(binding.get())) _bindingsToAdd.Remove(binding.get());
  }
  _bindingsToClean.Clear();

  for (const auto& binding : _bindingsToAdd.Places()) {
    if (binding) _bindings->Add(binding);
  }
  _bindingsToAdd.Clear();
}

void UntypedEventBus::Raise(const void* event) {
  Raising()(_eventName);
  ApplyQueuedChanges();

  // This extra owner is what makes a nested raise copy the set instead of changing it under the
  // loop.
  const std::shared_ptr<const BindingSet> walked = _bindings;
  for (const auto& binding : walked->Places()) {
    if (!binding) continue;
    // Tested just before the call, since an earlier handler may have destroyed this one's owner.
    if (binding->IsAlive()) {
      binding->Call(event);
    } else {
      _bindingsToClean.Add(binding);
    }
  }
}

Signal<const std::string&>& UntypedEventBus::Raising() {
  static Signal<const std::string&> raising;
  return raising;
}

std::size_t UntypedEventBus::TotalBindings() {
  std::size_t total = 0;
  for (const UntypedEventBus* bus : AllBuses()) total += bus->_bindings->Size() + bus->_bindingsToAdd.Size();
  return total;
}

}  // namespace sdk
