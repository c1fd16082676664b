/*
 * Flattens trees of UI into one list, which serves both to draw and to find what lies under a
 * pointer. Visit walks down from a root and hands each child a copy of the state its ancestors'
 * components built up: views, clip, order and opacity. Items keep that state, so Draw and HitsAt
 * need only sort the list and run through it. Collect appends, so several roots can share one
 * list.
 */
#include "engine/ui/CanvasItems.h"

#include <algorithm>

#include "engine/render/Screen.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"

namespace engine {

void CanvasItems::Collect(Canvas& root, const Affine& worldToScreen) {
  const Rect screen{Vec2(0.f), Screen::Size()};
  Visit(root.GetGameObject(),
        {.view = worldToScreen, .drawView = worldToScreen, .clip = screen, .order = root.SortingOrder()});
}

// The state comes by value: what an object's components change in it reaches the children but not
// the siblings.
void CanvasItems::Visit(GameObject& object, CanvasState state) {
  if (!object.IsActiveSelf()) return;
  const std::size_t firstOwnItem = _items.size();
  bool visitsChildren = true;

  for (const auto& component : object.Components()) {
    if (auto* widget = dynamic_cast<Widget*>(component.get())) {
      if (!widget->IsEnabled()) continue;
      widget->Affect(state);
      if (const std::optional<Rect> hitRect = widget->HitRect())
        _items.push_back({.component = widget, .hitRect = hitRect});
      continue;
    }
    auto* renderer = dynamic_cast<Renderer*>(component.get());
    if (!renderer) continue;

    if (auto* canvas = dynamic_cast<Canvas*>(renderer)) {
      // A disabled canvas takes back the items its object has already added, and its children are
      // not visited.
      if (!canvas->IsEnabled()) return _items.resize(firstOwnItem);
      if (canvas->OverridesSorting()) {
        state.order = canvas->SortingOrder();
        state.clip = {Vec2(0.f), Screen::Size()};
      }
    } else if (renderer->DrawsDescendants()) {
      // A character draws all of itself, with whatever else its object has.
      _items.resize(firstOwnItem);
      if (renderer->IsEnabled()) _items.push_back({renderer, renderer});
      visitsChildren = false;
      break;
    } else if (renderer->IsEnabled()) {
      auto* graphic = dynamic_cast<Graphic*>(renderer);
      const bool blocks = graphic && graphic->BlocksInput();
      _items.push_back({renderer, renderer, graphic, blocks ? std::optional(graphic->LocalRect()) : std::nullopt});
    }
  }

  // The state is filled in only after the loop, so a widget also affects a graphic that comes
  // before it on the same object.
  for (std::size_t index = firstOwnItem; index < _items.size(); ++index) _items[index].state = state;
  if (!visitsChildren) return;
  for (Transform* child : object.GetTransform().Children()) Visit(child->GetGameObject(), state);
}

void CanvasItems::Sort() {
  const auto orderOf = [](const Item& item) { return item.state.order; };
  // The sort must be stable: items of equal order stay in the order of the tree.
  if (!std::ranges::is_sorted(_items, {}, orderOf)) std::ranges::stable_sort(_items, {}, orderOf);
}

void CanvasItems::Draw(DrawList& list) {
  Sort();
  const Affine outerView = list.View();
  const float outerOpacity = list.Opacity();
  for (const Item& item : _items) {
    // An item without a renderer is a widget, listed only for its hits.
    if (!item.renderer || item.state.opacity <= 0.f || item.state.clip.IsEmpty()) continue;
    list.SetOpacity(outerOpacity * item.state.opacity);
    list.PushClip(item.state.clip);
    DrawItem(item, list);
    list.PopClip();
  }
  list.SetOpacity(outerOpacity);
  list.SetView(outerView);
}

void CanvasItems::DrawItem(const Item& item, DrawList& list) {
  const Affine& localToWorld = item.component->GetTransform().LocalToWorld();
  if (localToWorld.Determinant() == 0.f) return;
  list.SetView(item.state.drawView);
  if (item.graphic) {
    list.SetTransform(localToWorld);
    item.graphic->DrawInRect(list);
  } else {
    RenderQueue queue;
    item.renderer->Enqueue(queue);
    queue.Draw(list);
  }
}

std::vector<CanvasItems::Hit> CanvasItems::HitsAt(Vec2 screenPoint) {
  Sort();
  std::vector<Hit> hits;
  for (const Item& item : _items) {
    if (!item.hitRect || item.hitRect->IsEmpty() || !item.state.blocksInput) continue;
    // This takes `view`, not `drawView`, so a held button that is drawn squashed is still hit
    // where it was.
    const Affine localToScreen = item.state.view * item.component->GetTransform().LocalToWorld();
    if (localToScreen.Determinant() == 0.f || !item.state.clip.Contains(screenPoint)) continue;
    if (item.hitRect->Contains(localToScreen.Inverse().Point(screenPoint))) {
      hits.push_back({&item.component->GetGameObject(), item.state.order});
    }
  }
  // The list runs from back to front, and callers want the topmost first.
  std::ranges::reverse(hits);
  return hits;
}

}  // namespace engine
