#pragma once

#include <optional>
#include <vector>

#include "engine/ui/Widget.h"

namespace engine {

class Canvas;
class DrawList;
class Graphic;
class Renderer;

/// Canvases flattened into what they draw and what catches the pointer. Drawing and hit testing both go through it,
/// so what is on top for the eye is on top for the finger. It is good only until the scene next changes.
class CanvasItems {
 public:
  void Collect(Canvas& root, const Affine& worldToScreen);
  void Draw(DrawList& list);

  /// The objects that catch the pointer at a screen point, from the top down, each with its sorting order.
  struct Hit {
    GameObject* object = nullptr;
    int order = 0;
  };
  std::vector<Hit> HitsAt(Vec2 screenPoint);

 private:
  struct Item {
    Component* component = nullptr;
    Renderer* renderer = nullptr;
    Graphic* graphic = nullptr;
    std::optional<Rect> hitRect;
    CanvasState state;
  };

  void Visit(GameObject& object, CanvasState state);
  void Sort();
  static void DrawItem(const Item& item, DrawList& list);

  std::vector<Item> _items;
};

}  // namespace engine
