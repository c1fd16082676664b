#pragma once

#include <array>
#include <cstddef>
#include <span>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/Atlas.h"
#include "engine/render/DrawList.h"
#include "engine/render/GlPictures.h"

namespace engine {

/// Paints draw lists with OpenGL ES 3, and keeps the textures of the atlas and of the pictures. It needs a current
/// context all its life. Batches without a tint are painted by a program that leaves the tint out, and a picture drawn
/// plainly, texel for pixel, by one that only copies its nearest texel.
class GlPainter {
 public:
  /// Throws `std::runtime_error` when the driver refuses the shaders.
  GlPainter();
  ~GlPainter();
  GlPainter(const GlPainter&) = delete;
  GlPainter& operator=(const GlPainter&) = delete;

  /// Paints the screen's part of the window, and the bars beside it.
  /// `sides` fills the window round the screen, in window pixels.
  void PaintFrame(const DrawList& list, Color background, const DrawList& sides);
  /// The window as it was painted last.
  Bitmap ReadPixels() const;

 private:
  /// A vertex buffer, its attributes, and the fence after the last frame that read it.
  struct VertexStream {
    unsigned vertexArray = 0;
    unsigned buffer = 0;
    std::ptrdiff_t capacity = 0;
    void* lastRead = nullptr;
  };

  void UploadAtlas();
  /// Into the bound framebuffer, whose part `viewport` is the list's screen.
  void PaintList(const DrawList& list, const Rect& viewport);
  unsigned Texture(int page) const;
  /// Whether the batch is of a picture whose every quad lands texel for pixel on whole pixels, uncoloured.
  bool IsPixelCopy(const DrawList& list, const DrawList::Batch& batch) const;
  /// Writes each quad as two triangles into the next stream, and binds it. False if there is nothing to paint.
  bool UploadTriangles(std::span<const DrawList::Vertex> quads);

  unsigned _plain = 0;
  unsigned _tinted = 0;
  unsigned _copy = 0;
  unsigned _nearest = 0;  ///< A sampler.
  /// Taken in turn, so that a frame writes one that the rasteriser finished with long ago, and keeps its memory.
  std::array<VertexStream, 3> _streams;
  std::size_t _nextStream = 0;
  std::vector<unsigned> _pages;
  GlPictures _pictures;
};

}  // namespace engine
