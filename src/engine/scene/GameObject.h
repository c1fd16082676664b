#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/Transform.h"

namespace engine {

class Scene;

/// A named node of a scene or a template, with a transform and components. A template is an ordinary tree that lies
/// in no scene, so it is never active. Keep a Ref to an object, and end it with one of the Destroy functions.
class GameObject final : public Object {
 public:
  /// A new, empty and active object: a child of `parent`, or else at the top of the loading or the active scene.
  static GameObject& Create(std::string name, Transform* parent = nullptr);
  static GameObject& CreateRect(std::string name, Transform* parent = nullptr);

  const std::string& Name() const { return _name; }
  void SetName(std::string name) { _name = std::move(name); }
  const std::string& Tag() const { return _tag; }
  void SetTag(std::string tag) { _tag = std::move(tag); }
  const std::string& Layer() const { return _layer; }
  void SetLayer(std::string layer) { _layer = std::move(layer); }

  /// The names from the top down: "Canvas/Shop/Buy".
  std::string Path() const;
  Scene* GetScene() const;

  bool IsActiveSelf() const { return _isActiveSelf; }
  bool IsActiveInHierarchy() const { return _isActiveInHierarchy; }

  /// Runs the create and enable, or the disable hooks of the whole subtree before it returns.
  void SetActive(bool isActive);

  Transform& GetTransform() const { return *_transform; }

  /// Throws when it has a plain transform.
  RectTransform& GetRect() const;

  /// In authored order, the transform first.
  const std::vector<std::unique_ptr<Component>>& Components() const { return _components; }

  template <class T, class... Args>
  T& AddComponent(Args&&... args) {
    T* component = new T(std::forward<Args>(args)...);
    component->template NoteHooks<T>();
    Attach(component).Synchronize();
    return *component;
  }

  /// T is a component class or an interface.
  template <class T>
  T* GetComponent() const {
    for (const auto& component : _components) {
      if (T* typed = dynamic_cast<T*>(component.get())) return typed;
    }
    return nullptr;
  }

  template <class T>
  std::vector<T*> GetComponents() const {
    std::vector<Component*> own;
    for (const auto& component : _components) own.push_back(component.get());
    return OfType<T>(own);
  }

  /// The searches up and down the tree begin with the object itself.
  template <class T>
  T* GetComponentInParent() const {
    if (T* own = GetComponent<T>()) return own;
    const Transform* parent = _transform->Parent();
    return parent ? parent->GetGameObject().GetComponentInParent<T>() : nullptr;
  }

  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) const {
    for (Component* component : ComponentsInChildren(includeInactive)) {
      if (T* typed = dynamic_cast<T*>(component)) return typed;
    }
    return nullptr;
  }

  template <class T>
  std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
    return OfType<T>(ComponentsInChildren(includeInactive));
  }

  /// Runs one of the hooks of its components other than the transform. Only a component can name a hook.
  void Tell(void (Component::*hook)());

 private:
  friend class RectTransform;
  friend class Scene;
  friend class Transform;
  friend class TreeCopier;
  friend class TreeLoader;
  friend void DestroyNow(GameObject* object);
  friend void DestroyNow(Component* component);

  /// Inactive until RefreshActivity is called; without a parent it is the root of a template.
  GameObject(std::string name, bool isRect, Transform* parent);

  template <class T>
  static std::vector<T*> OfType(const std::vector<Component*>& components) {
    std::vector<T*> found;
    for (Component* component : components) {
      if (T* typed = dynamic_cast<T*>(component)) found.push_back(typed);
    }
    return found;
  }

  Component& Attach(Component* component);
  std::vector<Component*> ComponentsInChildren(bool includeInactive) const;
  void CollectComponents(bool includeInactive, std::vector<Component*>& components) const;
  void RefreshActivity();
  void PassActivityDown(std::vector<Component*>& affected);
  void DestroyTree();
  void DestroyComponent(Component& component);
  void FreeTree();

  std::string _name;
  std::string _tag;
  std::string _layer;
  Transform* _transform = nullptr;
  std::vector<std::unique_ptr<Component>> _components;
  /// What follows the "#" in the authored keys of those components that have one, which tells apart two of a type.
  std::vector<std::pair<const Component*, std::string>> _componentLabels;

  /// Set only on a scene's hidden root.
  Scene* _scene = nullptr;
  bool _isActiveSelf = true;
  bool _isActiveInHierarchy = false;
  bool _isBeingDestroyed = false;
};

/// Copies a template or a live object with its children. The copy keeps its local placement, its references into the
/// original point into the copy, and if it is active its create and enable hooks have run on return.
GameObject& Instantiate(const GameObject& original, Transform* parent = nullptr);

/// The same, with the world position set before any hook runs.
GameObject& Instantiate(const GameObject& original, Vec2 position, Transform* parent = nullptr);

namespace detail {
Component& CounterpartIn(GameObject& copy, const Component& original);
}

/// Copies a component's object, and gives the copy's component.
template <std::derived_from<Component> T>
T& Instantiate(const T& original, Transform* parent = nullptr) {
  return static_cast<T&>(detail::CounterpartIn(Instantiate(original.GetGameObject(), parent), original));
}

template <std::derived_from<Component> T>
T& Instantiate(const T& original, Vec2 position, Transform* parent = nullptr) {
  return static_cast<T&>(detail::CounterpartIn(Instantiate(original.GetGameObject(), position, parent), original));
}

/// The tags and the layers that the code compares objects' with. The game names them at start, and content may write
/// no others; before any is named, every one is taken.
void DeclareTags(std::initializer_list<std::string_view> tags);
void DeclareLayers(std::initializer_list<std::string_view> layers);

/// These throw a ContentError for a tag or a layer that is not declared, with the nearest ones.
void CheckTag(const std::string& tag);
void CheckLayer(const std::string& layer);

/// Layers by name, each of which content must have declared.
struct LayerNames : std::vector<std::string> {};

template <>
struct Codec<LayerNames> {
  static void Read(LayerNames& names, const Json& json, Reader& reader);
  static Json Write(const LayerNames& names) { return WriteValue<std::vector<std::string>>(names); }
};

/// Destroys an object with its children at the frame's end, or once that much scaled time has passed. Null is fine.
void Destroy(GameObject* object, float delay = 0.f);

/// Disables and destroys it inside the call. Its memory lasts until the frame's end.
void DestroyNow(GameObject* object);

/// Removes one component and leaves its object.
void DestroyNow(Component* component);

/// Destroys all children at the frame's end.
void DestroyChildren(const Transform& parent);

/// For the loop: carries out the destructions that are due.
void DestroyDueObjects();

template <class T>
T* Component::GetComponent() const {
  return _gameObject->GetComponent<T>();
}

template <class T>
T* Component::GetComponentInParent() const {
  return _gameObject->GetComponentInParent<T>();
}

template <class T>
T* Component::GetComponentInChildren(bool includeInactive) const {
  return _gameObject->GetComponentInChildren<T>(includeInactive);
}

template <class T>
std::vector<T*> Component::GetComponentsInChildren(bool includeInactive) const {
  return _gameObject->GetComponentsInChildren<T>(includeInactive);
}

namespace detail {
Object* ReadObjectReference(const Json& json, Reader& reader, bool (*fits)(Object&), const std::type_info& type);
}

/// A Ref names an object of the same tree ("Title", "Face/Icon", ".", ".."), a template ("templates/ui/button"), or
/// holds a template written in place. It gives that object's component of type T; "Name#label" picks among several.
template <class T>
struct Codec<Ref<T>> {
  static void Read(Ref<T>& value, const Json& json, Reader& reader) {
    const auto fits = [](Object& candidate) { return dynamic_cast<T*>(&candidate) != nullptr; };
    value = dynamic_cast<T*>(detail::ReadObjectReference(json, reader, fits, typeid(T)));
  }

  static void Copy(Ref<T>& to, const Ref<T>& from, const CopyMap& copies) {
    const auto copy = copies.find(dynamic_cast<const Object*>(from.Get()));
    to = copy != copies.end() ? Ref<T>(dynamic_cast<T*>(copy->second)) : from;
  }

  static bool Accepts(const std::string& path) {
    return std::is_same_v<T, GameObject> || Assets::Load<GameObject>(path).GetComponent<T>();
  }
  static const std::type_info& Held() { return typeid(T); }
};

}  // namespace engine
