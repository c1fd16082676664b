#pragma once

#include <memory>
#include <vector>

#include "engine/render/Picture.h"
#include "engine/render/Renderer.h"

namespace engine {

/// Paints what lies on the ground layer at and below its object into one picture at the screen's density, of the part
/// of them in view and half a screen round it, and each frame draws that picture as one quad placed on whole screen
/// pixels. The picture sorts where this renderer does, its content among itself; whatever is on another layer sorts
/// as usual. Each frame that content is drawn into a list again, which costs no painting, and only when the list is
/// not what was painted last, the density changes or the view leaves the picture, is the picture painted anew: so
/// what moves belongs on another layer.
class GroundPicture final : public Renderer {
 public:
  GroundPicture() { sortingLayer = SortingLayer::Ground; }

  void Draw(DrawList& list) override;
  bool DrawsDescendants() const override { return true; }
  void Enqueue(RenderQueue& queue) override;

 private:
  /// The largest picture, in pixels a side; a larger view draws the ground as it is.
  static constexpr int LargestPicture = 4096;

  bool IsPaintedAsDrawn() const;

  RenderQueue _queue;
  DrawList _drawn;
  std::vector<DrawList::Vertex> _paintedVertices;
  std::vector<DrawList::Batch> _paintedBatches;
  std::unique_ptr<Picture> _picture;
  Rect _pixels;  ///< What the picture holds, in local units times its density.
  float _density = 0;
};

}  // namespace engine
