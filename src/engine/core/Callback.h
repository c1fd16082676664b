#pragma once

#include <algorithm>
#include <array>
#include <cstring>
#include <memory>
#include <type_traits>
#include <vector>

#include "engine/core/Object.h"

namespace engine {

/// An owner plus a function: `{this, &Beacon::Flare}`, `{this, [this] { ... }}`, a free function or a lambda without
/// captures. The function takes all of Args or none of them. A callback does nothing when it is empty or its owner is
/// dead, equals another of the same owner and method, and may replace or destroy itself while it runs.
template <class... Args>
class Callback {
 public:
  Callback() = default;
  Callback(std::nullptr_t) {}

  template <class Owner, class Method, class Class>
  Callback(Owner* owner, Method Class::* method) : _owner(HandleOf(owner)) {
    _target = const_cast<Class*>(static_cast<const Class*>(owner));
    Remember(method);
    _call = [](const Callback& self, Args... args) {
      auto* target = static_cast<Class*>(self._target);
      const auto member = self.template Recall<Method Class::*>();
      if constexpr (std::is_invocable_v<Method Class::*, Class*, Args...>) {
        (target->*member)(args...);
      } else {
        (target->*member)();
      }
    };
  }

  template <class Owner, class Function>
    requires std::is_class_v<Function>
  Callback(Owner* owner, Function function) : Callback(Unowned(std::move(function))) {
    _owner = HandleOf(owner);
  }

  template <class Function>
    requires((std::is_empty_v<Function> || std::is_pointer_v<Function>) &&
             (std::is_invocable_v<Function&, Args...> || std::is_invocable_v<Function&>))
  Callback(Function function) {
    if constexpr (std::is_pointer_v<Function>) {
      Remember(function);
      _call = [](const Callback& self, Args... args) { Call(self.template Recall<Function>(), args...); };
    } else {
      _call = [](const Callback&, Args... args) { Call(Function{}, args...); };
    }
  }

  /// A closure that no object guards: it must capture only values, Refs and shared pointers.
  template <class Function>
  static Callback Unowned(Function function) {
    Callback callback;
    // Erased to void and a plain function, so that all closures share one kind of control block.
    void* closure = new Function(std::move(function));
    callback._closure = std::shared_ptr<void>(closure, +[](void* erased) { delete static_cast<Function*>(erased); });
    callback._call = [](const Callback& self, Args... args) {
      const std::shared_ptr<void> running = self._closure;
      Call(*static_cast<Function*>(running.get()), args...);
    };
    return callback;
  }

  void operator()(Args... args) const {
    if (*this) _call(*this, args...);
  }

  /// True when calling it would run something.
  explicit operator bool() const { return _call && detail::generations[_owner.slot] == _owner.generation; }

  bool operator==(const Callback&) const = default;

 private:
  template <class Owner>
  static Handle HandleOf(Owner* owner) {
    static_assert(std::is_convertible_v<Owner*, const Object*>, "A callback's owner derives from Object");
    return static_cast<const Object*>(owner)->GetHandle();
  }

  template <class Function>
  static void Call(Function&& function, Args... args) {
    if constexpr (std::is_invocable_v<Function, Args...>) {
      function(args...);
    } else {
      function();
    }
  }

  template <class Pointer>
  void Remember(Pointer pointer) {
    static_assert(sizeof pointer <= sizeof _function);
    std::memcpy(_function.data(), &pointer, sizeof pointer);
  }

  template <class Pointer>
  Pointer Recall() const {
    Pointer pointer;
    std::memcpy(&pointer, _function.data(), sizeof pointer);
    return pointer;
  }

  void (*_call)(const Callback&, Args...) = nullptr;
  Handle _owner;
  void* _target = nullptr;
  std::array<std::uintptr_t, 2> _function{};
  std::shared_ptr<void> _closure;
};

/// A list of callbacks, called in the order of adding and from a snapshot, so listeners may come and go meanwhile.
template <class... Args>
class Signal {
 public:
  void Add(Callback<Args...> listener) {
    std::erase_if(_listeners, [](const Callback<Args...>& other) { return !other; });
    _listeners.push_back(std::move(listener));
  }

  /// Removes the last equal listener, if there is one.
  void Remove(const Callback<Args...>& listener) {
    const auto found = std::find(_listeners.rbegin(), _listeners.rend(), listener);
    if (found != _listeners.rend()) _listeners.erase(std::next(found).base());
  }

  void Clear() { _listeners.clear(); }
  bool IsEmpty() const { return _listeners.empty(); }

  void operator()(Args... args) const {
    if (_listeners.size() == 1) return _listeners.front()(args...);
    for (const auto& listener : std::vector(_listeners)) listener(args...);
  }

 private:
  std::vector<Callback<Args...>> _listeners;
};

extern template class Callback<>;
extern template class Signal<>;

}  // namespace engine
