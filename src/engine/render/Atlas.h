#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

/// A picture in memory: four bytes a pixel (red, green, blue, alpha), premultiplied, top row first.
struct Bitmap {
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> pixels;
};

/// Where a picture lies in the atlas. `uv.min` belongs to its lower left corner and `uv.max` to its upper right one.
struct AtlasRegion {
  int page = 0;
  Rect uv;

  /// A piece of this region, given in fractions of it from the lower left corner.
  AtlasRegion Piece(const Rect& fraction) const;
};

/// The few large textures that every sprite and glyph is packed into, so that a frame needs few draw calls. Packing
/// needs no GL: new pictures wait here until the next frame is drawn.
class Atlas {
 public:
  /// Not a power of two, since rows that far apart fight over the cache when the processor does the drawing.
  static constexpr int PageSize = 4080;
  static constexpr int MaxPictureSize = 2048;

  struct Upload {
    int page = 0;
    int x = 0;
    int y = 0;
    Bitmap bitmap;
  };

  /// Packs a picture of 1 to MaxPictureSize pixels a side. The region is good until Generation() changes.
  static AtlasRegion Add(const Bitmap& bitmap);
  /// A plain white spot, for untextured shapes.
  static AtlasRegion White();
  /// Changes, between frames, whenever the atlas was emptied: whoever keeps regions must drop them then.
  static int Generation();
  static int PageCount();
  static void Clear();
  /// Hands over the pictures added since the last call.
  static std::vector<Upload> TakeUploads();
};

}  // namespace engine
