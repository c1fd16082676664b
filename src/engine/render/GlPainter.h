#pragma once

#include <vector>

#include "engine/core/Math.h"
#include "engine/render/Atlas.h"

namespace engine {

class DrawList;

/// Paints draw lists with OpenGL ES 3, and keeps the atlas's textures. It needs a current context all its life.
class GlPainter {
 public:
  /// Throws `std::runtime_error` when the driver refuses the shaders.
  GlPainter();
  ~GlPainter();
  GlPainter(const GlPainter&) = delete;
  GlPainter& operator=(const GlPainter&) = delete;

  /// Paints the screen's part of the window, and the bars beside it.
  void PaintFrame(const DrawList& list, Color background);
  /// The window as it was painted last.
  Bitmap ReadPixels() const;

 private:
  void UploadAtlas();
  void ReserveIndices(int quadCount);

  unsigned _program = 0;
  unsigned _vertexArray = 0;
  unsigned _vertexBuffer = 0;
  unsigned _indexBuffer = 0;
  int _indexedQuads = 0;
  std::vector<unsigned> _pages;
};

}  // namespace engine
