#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <new>
#include <type_traits>
#include <typeinfo>
#include <utility>

namespace engine {

/// The identity of one object for all time: a slot is reused, a slot and its generation never are.
struct Handle {
  std::uint32_t slot = 0;
  std::uint32_t generation = 0;

  auto operator<=>(const Handle&) const = default;
};

namespace detail {
inline constexpr std::size_t MaxObjects = 1 << 22;
extern std::uint32_t generations[MaxObjects];
[[noreturn]] void ThrowNullRef(const std::type_info& pointerType);
void* AllocateObject(std::size_t size, std::size_t alignment);
void FreeObject(void* memory, std::size_t size, std::size_t alignment);
}  // namespace detail

/// The base of whatever can be pointed at and can die. It may live anywhere: in a scene, in a shared_ptr, as a
/// member or on the stack. A copy is a new object with an identity of its own. Main thread only.
class Object {
 public:
  Object();
  Object(const Object&) : Object() {}
  Object& operator=(const Object&) { return *this; }
  virtual ~Object();

  /// Made with `new`, objects lie together in memory of their own (ObjectHeap.cpp).
  static void* operator new(std::size_t size) { return detail::AllocateObject(size, alignof(std::max_align_t)); }
  static void* operator new(std::size_t size, std::align_val_t alignment) {
    return detail::AllocateObject(size, static_cast<std::size_t>(alignment));
  }
  static void operator delete(void* memory, std::size_t size) {
    detail::FreeObject(memory, size, alignof(std::max_align_t));
  }
  static void operator delete(void* memory, std::size_t size, std::align_val_t alignment) {
    detail::FreeObject(memory, size, static_cast<std::size_t>(alignment));
  }

  Handle GetHandle() const { return _handle; }

  /// True between the object's death and the end of that frame, when its memory goes.
  bool IsDestroyed() const { return detail::generations[_handle.slot] != _handle.generation; }

  /// How many objects exist, for finding leaks.
  static std::size_t LiveCount();

 protected:
  /// Makes every Ref to this object null and silences its callbacks and tasks.
  void Retire();

 private:
  friend void FreeAtFrameEnd(Object* object);

  Handle _handle;
};

/// Retires an object made with `new` at once, and deletes it at the frame's end.
void FreeAtFrameEnd(Object* object);

/// Deletes what FreeAtFrameEnd has collected. The loop calls it.
void FreeRetiredObjects();

/// Makes a shared object whose `this` survives the running call even when that call drops the last pointer to it.
template <class T, class... Args>
std::shared_ptr<T> MakeShared(Args&&... args) {
  return std::shared_ptr<T>(new T(std::forward<Args>(args)...), FreeAtFrameEnd);
}

/// A weak pointer that is null once its target is destroyed. T is an Object, or an interface that one implements,
/// and may be incomplete. Following a null Ref throws, which the loop logs.
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}

  template <class U>
    requires std::is_convertible_v<U*, T*>
  Ref(U* target) : _target(target) {
    if (!target) return;
    if constexpr (std::is_convertible_v<U*, const Object*>) {
      _handle = static_cast<const Object*>(target)->GetHandle();
    } else {
      _handle = dynamic_cast<const Object&>(*target).GetHandle();
    }
  }

  template <class U>
    requires(!std::is_same_v<U, T> && std::is_convertible_v<U*, T*>)
  Ref(const Ref<U>& other) : _target(other.Get()), _handle(other.GetHandle()) {}

  T* Get() const { return detail::generations[_handle.slot] == _handle.generation ? _target : nullptr; }
  operator T*() const { return Get(); }
  T& operator*() const { return *operator->(); }

  T* operator->() const {
    T* target = Get();
    if (!target) detail::ThrowNullRef(typeid(Ref));
    return target;
  }

  /// The target's identity, also after its death: the key for maps that outlive their entries.
  Handle GetHandle() const { return _handle; }

 private:
  T* _target = nullptr;
  Handle _handle;
};

template <class T>
Ref(T*) -> Ref<T>;

}  // namespace engine

template <>
struct std::hash<engine::Handle> {
  std::size_t operator()(engine::Handle handle) const noexcept {
    return std::size_t{handle.generation} << 32 | handle.slot;
  }
};
