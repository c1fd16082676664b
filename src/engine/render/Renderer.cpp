#include "engine/render/Renderer.h"

#include <algorithm>
#include <ranges>
#include <tuple>

#include "engine/core/Log.h"

namespace engine {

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
    Renderer* renderer = dynamic_cast<Renderer*>(component.get());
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

void RenderQueue::Draw(DrawList& list) {
  std::ranges::stable_sort(_items, {},
                           [](const Item& item) { return std::tuple(item.layer, item.order, -item.depth); });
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
