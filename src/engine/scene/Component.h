#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/assets/Assets.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace engine {

class Collider;
class GameObject;
class RectTransform;
class Transform;

/// A piece of behaviour on a GameObject. It is live while it is enabled and its object is active in a scene, and gets
/// hooks only then. An exception that escapes a hook is logged.
class Component : public Object {
 public:
  GameObject& GetGameObject() const { return *_gameObject; }
  Transform& GetTransform() const { return *_transform; }

  /// Throws when the object has a plain transform.
  RectTransform& GetRect() const;

  bool IsEnabled() const { return _isEnabled; }
  void SetEnabled(bool isEnabled);
  bool IsLive() const { return _isLive; }

  // Shorthands for the object's own operations.
  const std::string& Name() const;
  void SetActive(bool isActive);

  template <class T>
  T* GetComponent() const;
  template <class T>
  T* GetComponentInParent() const;
  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) const;
  template <class T>
  std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;

  /// Whether it changes that transform's scale as it plays, as a tween of its own object or an animator of what lies
  /// below it does: so an object written at scale 0 is not left unseen.
  virtual bool Animates(const Transform&) const { return false; }

  /// Whether it changes that transform's position as it plays, the same way: so a rect written off its parent may slide
  /// in.
  virtual bool Moves(const Transform&) const { return false; }

  /// Sent by the physics to the components of both objects.
  virtual void OnTriggerEnter(Collider&) {}
  virtual void OnTriggerStay(Collider&) {}
  virtual void OnTriggerExit(Collider&) {}

  /// Notes which per-frame hooks T overrides, so that the others cost nothing. Whoever makes a component calls it.
  template <class T>
  void NoteHooks() {
    using Inherited = void (Component::*)();
    _hasTick[UpdateTick] = !requires {
      { &T::OnUpdate } -> std::same_as<Inherited>;
    };
    _hasTick[FixedTick] = !requires {
      { &T::OnFixedUpdate } -> std::same_as<Inherited>;
    };
    _hasTick[LateTick] = !requires {
      { &T::OnLateUpdate } -> std::same_as<Inherited>;
    };
  }

 protected:
  /// After its tree was loaded or copied and all fields are filled, active or not, in templates too.
  virtual void OnAssembled() {}

  /// Once, when its object first becomes active, even if the component is disabled.
  virtual void OnCreate() {}
  virtual void OnEnable() {}

  /// Once, before its first update.
  virtual void OnStart() {}
  virtual void OnFixedUpdate() {}
  virtual void OnUpdate() {}
  virtual void OnLateUpdate() {}
  virtual void OnDisable() {}

  /// Only if OnCreate has run.
  virtual void OnDestroy() {}

  /// These reach inactive objects too: its rect has a new size or pivot; a child came, went, moved among its siblings
  /// or was switched on or off; it or one of its ancestors has a new parent.
  virtual void OnRectChanged() {}
  virtual void OnChildrenChanged() {}
  virtual void OnParentChanged() {}

 private:
  friend class GameObject;
  friend class RectTransform;
  friend class Ticker;
  friend class Transform;
  friend class TreeCopier;
  friend class TreeLoader;

  enum TickKind : std::uint8_t { FixedTick, UpdateTick, LateTick, TickKinds };

  /// Runs whichever of create, enable and disable is due.
  void Synchronize();
  void RunHook(void (Component::*hook)());

  // The fields fit in one cache line, so that those of a transform that are hot begin on the next.
  GameObject* _gameObject = nullptr;
  /// Its object's, kept here since nearly every component asks for it on every frame.
  Transform* _transform = nullptr;
  const TypeInfo* _typeInfo = nullptr;
  std::array<std::uint32_t, TickKinds> _tickIndex{};
  std::array<bool, TickKinds> _hasTick{};
  bool _isEnabled = true;
  bool _isLive = false;
  bool _wasCreated = false;
  bool _isBeingCreated = false;
  bool _wasStarted = false;
  bool _isBeingDestroyed = false;
};

/// Calls the start and per-frame hooks of the live components, in the order in which they were enabled.
class Ticker {
 public:
  static void RunFixedUpdates() { Run(Component::FixedTick, &Component::OnFixedUpdate); }
  static void RunUpdates() { Run(Component::UpdateTick, &Component::OnUpdate); }
  static void RunLateUpdates() { Run(Component::LateTick, &Component::OnLateUpdate); }

 private:
  friend class Component;

  static void Add(Component& component);
  static void Remove(Component& component);
  static void RunStarts();
  static void Run(Component::TickKind tick, void (Component::*hook)());
};

}  // namespace engine
