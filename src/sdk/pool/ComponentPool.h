#pragma once

#include "sdk/Prelude.h"

namespace sdk {

/// Gives every pool a tidy parent in the scene that is loading or active, so that its objects go with that scene.
namespace ComponentPoolService {

Task<> Initialize(CancellationToken token = {});
void Dispose();
Transform& GetPoolContainer(Scene& scene);
Transform& GetPoolCategoryParent(const GameObject& itemTemplate);

}  // namespace ComponentPoolService

/// A ComponentPool without its item type.
class UntypedComponentPool {
 public:
  virtual ~UntypedComponentPool() = default;

  void PopulatePool(int count);

  /// Forgets the free items and leaves their objects to the scene.
  void Clear() { _poolStack.clear(); }

  /// False without a template, and once the pool's scene has gone.
  bool IsUsable() const { return _template && _transform; }

 protected:
  UntypedComponentPool(const Component* itemTemplate, int refillAmount, Transform* parent, const std::type_info& type);

  virtual void Grow() = 0;
  Component& MakeItem();
  Component* TakeItem();
  void PutItem(Component& item);

 private:
  std::vector<Ref<Component>> _poolStack;
  Ref<const Component> _template;
  int _refillAmount;
  Ref<Transform> _transform;
  int _poolCountIndex = 0;
};

/// A stack of inactive copies of one template, which grows by its refill amount when it runs dry.
template <class T>
class ComponentPool : public UntypedComponentPool {
 public:
  ComponentPool(const T* itemTemplate, int refillAmount, Transform* objectParentOverride = nullptr)
      : UntypedComponentPool(itemTemplate, refillAmount, objectParentOverride, typeid(T)) {}

  /// A new item has been active once, so its create, enable and disable hooks have run.
  virtual T& AddItemToPool() { return static_cast<T&>(MakeItem()); }

  /// The item returned last, activated at the pool's position; null if the pool is not usable.
  T* GetItem() { return static_cast<T*>(TakeItem()); }

  /// Deactivates the item and keeps it. The pool does not ask where it came from, or whether it holds it already.
  void ReturnItemToPool(T& item) { PutItem(item); }

 private:
  void Grow() final { AddItemToPool(); }
};

/// One pool for each template. Asking for a template without a pool logs an error.
template <class T>
class ComponentPoolDictionary {
 public:
  static constexpr int RefillAmount = 10;

  /// Makes the template's pool if there is none, and adds that many items to it.
  void AddPool(int initCount, const T* itemTemplate) {
    auto& pool = _dictionary[itemTemplate];
    if (!pool || !pool->IsUsable()) pool = std::make_shared<ComponentPool<T>>(itemTemplate, RefillAmount);
    std::shared_ptr(pool)->PopulatePool(initCount);
  }

  bool HasPool(const T* itemTemplate) const { return _dictionary.contains(itemTemplate); }

  T* GetItem(const T* itemTemplate) {
    const auto pool = Find(itemTemplate, "requested from");
    return pool ? pool->GetItem() : nullptr;
  }

  void ReturnItemBackToPool(const T* itemTemplate, T& item) {
    if (const auto pool = Find(itemTemplate, "requested to return to pool in")) pool->ReturnItemToPool(item);
  }

  void ClearAllPools() { _dictionary.clear(); }

 private:
  /// Shared, since an item's hooks may clear the dictionary while its pool is at work.
  std::shared_ptr<ComponentPool<T>> Find(const T* itemTemplate, std::string_view request) const {
    if (const auto found = _dictionary.find(itemTemplate); found != _dictionary.end()) return found->second;
    const Component* component = itemTemplate;
    Log::Error("An item with key: {} {} ComponentPoolDictionary but key not found",
               component ? component->Name() : "null", request);
    return nullptr;
  }

  std::unordered_map<const T*, std::shared_ptr<ComponentPool<T>>> _dictionary;
};

}  // namespace sdk
