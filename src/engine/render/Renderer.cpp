#include "engine/render/Renderer.h"

#include <algorithm>
#include <ranges>
#include <tuple>
#include <typeinfo>
#include <unordered_map>

#include "engine/core/Log.h"

namespace engine {
namespace {

/// The component as a renderer, or null. A frame asks this of every component it walks past, so the answer is kept for
/// each class instead of being looked up in the class tree every time.
Renderer* AsRenderer(Component& component) {
  static std::unordered_map<const std::type_info*, bool> isRenderer;
  const auto [known, isNew] = isRenderer.try_emplace(&typeid(component), false);
  if (isNew) known->second = dynamic_cast<Renderer*>(&component) != nullptr;
  return known->second ? static_cast<Renderer*>(&component) : nullptr;
}

auto SortKey(const RenderQueue::Item& item) { return std::tuple(item.layer, item.order, -item.depth); }

}  // namespace

REGISTER_TYPE(SortingGroup);

void Renderer::Enqueue(RenderQueue& queue) { queue.Add({sortingLayer, sortingOrder, GetTransform().Depth(), this}); }

Affine Renderer::Placement() const {
  Affine placement = GetTransform().LocalToWorld();
  placement.origin += GetTransform().DrawOffset();
  return placement;
}

void RenderQueue::Collect(const GameObject& object, const Renderer* group) {
  // Of several groups on one object, each holds the next.
  const std::size_t itemCount = _items.size();
  bool isPastGroup = group == nullptr;
  for (const auto& component : object.Components() | std::views::drop(1)) {
    Renderer* renderer = AsRenderer(*component);
    if (!renderer) continue;
    if (!renderer->DrawsDescendants()) {
      if (renderer->IsEnabled()) renderer->Enqueue(*this);
    } else if (isPastGroup) {
      _items.resize(itemCount);
      if (renderer->IsEnabled()) renderer->Enqueue(*this);
      return;
    }
    isPastGroup |= renderer == group;
  }

  for (const Transform* child : object.GetTransform().Children()) {
    if (child->GetGameObject().IsActiveSelf()) Collect(child->GetGameObject());
  }
}

void RenderQueue::SplitOff(SortingLayer layer, RenderQueue& others) {
  const auto elsewhere = std::ranges::stable_partition(_items, [&](const Item& item) { return item.layer == layer; });
  others._items.insert(others._items.end(), elsewhere.begin(), elsewhere.end());
  _items.erase(elsewhere.begin(), elsewhere.end());
}

void RenderQueue::Draw(DrawList& list) {
  // Often nothing is out of order, and finding that out costs far less than a sort.
  if (!std::ranges::is_sorted(_items, {}, SortKey)) std::ranges::stable_sort(_items, {}, SortKey);
  for (const Item& item : _items) {
    list.SetTransform(item.renderer->Placement());
    Log::Guard("drawing", [&] { item.renderer->DrawPiece(list, item.piece); });
  }
  _items.clear();
}

void SortingGroup::Draw(DrawList& list) {
  _queue.Collect(GetGameObject(), this);
  _queue.Draw(list);
}

}  // namespace engine
