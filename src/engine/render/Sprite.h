#pragma once

#include <vector>

#include "engine/assets/Assets.h"
#include "engine/core/Math.h"
#include "engine/render/Atlas.h"
#include "engine/render/Svg.h"

namespace engine {

/// A picture from `content/art`, named as docs/art.md says: `art/monsters/goblin@frost#head`. It is vector art, and is
/// rasterised into the atlas only when it is drawn, as finely as it is drawn.
class Sprite final : public Asset {
 public:
  /// Reference pixels to a world unit. Outside a canvas, a rect's pixels are as large as a sprite's.
  static constexpr float PixelsPerUnit = 96;
  /// The size of a reference pixel in world units.
  static constexpr float UnitsPerPixel = 1 / PixelsPerUnit;

  /// The sprite in the atlas. Its empty margins are left out: `covers` is the fraction of it that `region` holds.
  struct Raster {
    AtlasRegion region;
    Rect covers;
  };

  explicit Sprite(Svg svg);

  /// The paths of all sprites below a folder, with their variants.
  static std::vector<std::string> List(std::string_view folder);

  /// In reference pixels.
  Vec2 Size() const { return _size; }
  /// As a fraction of the size, from the lower left corner.
  Vec2 Pivot() const { return _pivot; }
  /// The nine-slice insets in reference pixels: `min` is left and bottom, `max` is right and top.
  const Rect& Slice() const { return _slice; }
  bool IsSliced() const { return _slice.min + _slice.max != Vec2(0); }
  /// In world units, with the pivot at the origin.
  Rect Bounds() const;
  const Svg& Source() const { return _svg; }

  /// A raster with somewhat more than `density` pixels to each reference pixel.
  const Raster& RasterFor(float density) const;

 private:
  struct Level {
    float step = 0;
    float lowestDensity = 0;
    float highestDensity = 0;
    Raster raster;
  };

  Raster Rasterise(float density) const;

  Svg _svg;
  Vec2 _size;
  Vec2 _pivot;
  Rect _slice;
  mutable std::vector<Level> _levels;
  mutable int _atlasGeneration = -1;
};

}  // namespace engine
