/*
 * Keeps inactive copies of a template on a stack and grows it when a request finds it empty. Pools
 * given no parent get one from the service, by scene and then by template. References are tested
 * before use, because a scene can take its objects while a pool lives on.
 */
#include "sdk/pool/ComponentPool.h"

#include "sdk/logger/Logger.h"

namespace sdk {
namespace {

/// A scene's pool container, with a child for each pool.
struct ScenePools {
  Ref<Transform> container;
  std::unordered_map<Handle, Ref<Transform>> categories;
};

std::unordered_map<Handle, ScenePools> poolsByScene;

void HandleSceneUnload(Scene& scene) { poolsByScene.erase(scene.GetHandle()); }

}  // namespace

Task<> ComponentPoolService::Initialize(CancellationToken token) {
  token.ThrowIfCancelled();
  // Drops an earlier handler, so that a second Initialize does not add it twice.
  Dispose();
  Scenes::Unloaded().Add(&HandleSceneUnload);
  co_return;
}

void ComponentPoolService::Dispose() {
  Scenes::Unloaded().Remove(&HandleSceneUnload);
  poolsByScene.clear();
}

Transform& ComponentPoolService::GetPoolContainer(Scene& scene) {
  Ref<Transform>& container = poolsByScene[scene.GetHandle()].container;
  if (!container) container = &GameObject::Create(scene.Name() + " - Pool Container", &scene.Root()).GetTransform();
  return *container;
}

Transform& ComponentPoolService::GetPoolCategoryParent(const GameObject& itemTemplate) {
  Scene& scene = Scenes::ForNewObjects();
  Transform& container = GetPoolContainer(scene);
  Ref<Transform>& category = poolsByScene[scene.GetHandle()].categories[itemTemplate.GetHandle()];
  if (!category) category = &GameObject::Create(itemTemplate.Name() + " Category", &container).GetTransform();
  return *category;
}

// A refill below 1 counts as 1, so that TakeItem can grow an empty pool. Without a template
// _transform stays empty and IsUsable is false.
UntypedComponentPool::UntypedComponentPool(const Component* itemTemplate, int refillAmount, Transform* parent,
                                           const std::type_info& type)
    : _template(itemTemplate), _refillAmount(std::max(refillAmount, 1)) {
  if (!itemTemplate) {
    Logger::LogError("ComponentPool", "The template is missing for the pool of " + TypeName(type));
    return;
  }
  std::string name = itemTemplate->Name();
  if (!parent) {
    parent = &ComponentPoolService::GetPoolCategoryParent(itemTemplate->GetGameObject());
    // The first pool of "Coin" in its category is named "Coin- 1 Pool".
    name = fmt::format("{}- {} Pool", name, parent->Children().size() + 1);
  }
  _transform = &GameObject::Create(std::move(name), parent).GetTransform();
}

void UntypedComponentPool::PopulatePool(int count) {
  // Asked before each item, as an item's hooks may destroy the parent.
  for (int i = 0; i < count && IsUsable(); ++i) Grow();
}

Component& UntypedComponentPool::MakeItem() {
  Component& item = Instantiate(*_template, _transform);
  item.GetGameObject().SetName(fmt::format("{} {}", item.Name(), ++_poolCountIndex));
  item.SetActive(false);
  _poolStack.emplace_back(&item);
  return item;
}

Component* UntypedComponentPool::TakeItem() {
  while (!_poolStack.empty() && !_poolStack.back()) _poolStack.pop_back();
  if (_poolStack.empty()) PopulatePool(_refillAmount);
  if (_poolStack.empty()) return nullptr;

  Component* item = _poolStack.back();
  // Off the stack before it is activated, so a hook that takes another item cannot get this one.
  _poolStack.pop_back();
  item->GetTransform().SetLocalPosition(Vec2(0.f));
  item->SetActive(true);
  return item;
}

void UntypedComponentPool::PutItem(Component& item) {
  item.SetActive(false);
  // With its parent gone the pool drops the item, which stays inactive.
  if (!_transform) return;
  item.GetTransform().SetParent(_transform, false);
  _poolStack.emplace_back(&item);
}

}  // namespace sdk
