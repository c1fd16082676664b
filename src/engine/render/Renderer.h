#pragma once

#include <vector>

#include "engine/render/DrawList.h"
#include "engine/scene/GameObject.h"

namespace engine {

class RenderQueue;

enum class SortingLayer { Ground, GroundEffects, Default, Effects, Overlay };

/// The base of every component that the camera draws. Renderers are painted by sorting layer, then by sorting order,
/// then from the greatest depth to the least, then in the order of the tree.
class Renderer : public Component {
 public:
  /// Adds its shapes. The list's transform is already that of this object.
  virtual void Draw(DrawList& list) = 0;

  /// True for a renderer that draws those below it itself, as a sorting group or a canvas does. The camera then leaves
  /// the rest of this object and all its descendants alone, even while this renderer is disabled.
  virtual bool DrawsDescendants() const { return false; }

  /// Queues the renderer as one piece. One whose pieces sort apart, like a map's trees, overrides this and DrawPiece.
  virtual void Enqueue(RenderQueue& queue);
  virtual void DrawPiece(DrawList& list, int /*piece*/) { Draw(list); }

  SortingLayer Layer() const { return sortingLayer; }
  void SetLayer(SortingLayer layer) { sortingLayer = layer; }
  int SortingOrder() const { return sortingOrder; }
  void SetSortingOrder(int order) { sortingOrder = order; }

 protected:
  /// Local to world as it is drawn, which for a body lies between two fixed steps.
  Affine Placement() const;

  friend class RenderQueue;

  SortingLayer sortingLayer = SortingLayer::Default;
  int sortingOrder = 0;

  FIELDS(sortingLayer, sortingOrder)
};

/// Gathers renderers, sorts them and draws them. To draw a character or an effect inside the UI, a canvas calls
/// `Collect(object)` and `Draw(list)` on a queue of its own when it comes to that object.
class RenderQueue {
 public:
  struct Item {
    SortingLayer layer = SortingLayer::Default;
    int order = 0;
    float depth = 0;
    Renderer* renderer = nullptr;
    int piece = 0;
  };

  /// Queues the enabled renderers of an active object and of all below it. A group on that object names itself.
  void Collect(const GameObject& object, const Renderer* group = nullptr);
  void Add(const Item& item) { _items.push_back(item); }
  /// Moves what is queued on every other layer into another queue.
  void SplitOff(SortingLayer layer, RenderQueue& others);
  /// Draws what is queued, back to front, and empties the queue.
  void Draw(DrawList& list);

 private:
  std::vector<Item> _items;
};

/// Keeps the renderers at and below its object together: they sort among themselves, and as one against all others.
class SortingGroup : public Renderer {
 public:
  void Draw(DrawList& list) override;
  bool DrawsDescendants() const override { return true; }

 private:
  RenderQueue _queue;
};

}  // namespace engine
