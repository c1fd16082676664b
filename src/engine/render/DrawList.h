#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/Atlas.h"

namespace engine {

class Sprite;

/// How a shape is coloured. `color` multiplies the picture; `tint` replaces its colours by as much as its alpha says.
struct Paint {
  Color color{1, 1, 1, 1};
  Color tint{0, 0, 0, 0};
  bool additive = false;
};

/// How a partly filled sprite grows: from one of its sides, or round its centre starting at the top.
enum class FillMethod { FromLeft, FromRight, FromBottom, FromTop, Clockwise, CounterClockwise };

/// The triangles of one frame, in painting order, with no tie to GL. Shapes are given in local coordinates (y up),
/// which the transform takes to the world and the view on to screen pixels (origin lower left). Shapes off the screen
/// cost next to nothing, and only a change of the clip rectangle or of the atlas page starts a new draw call.
class DrawList {
 public:
  struct Vertex {
    Vec2 position;
    Vec2 uv;
    std::uint32_t multiply = 0;
    std::uint32_t add = 0;
  };

  /// A run of quads (four vertices each) that one draw call paints. It is tinted if any of them is.
  struct Batch {
    int page = 0;
    Rect clip;
    int firstQuad = 0;
    int quadCount = 0;
    bool isTinted = false;

    bool operator==(const Batch&) const = default;
  };

  /// The corners of a quad: lower left, lower right, upper right, upper left.
  template <class T>
  using Corners = std::array<T, 4>;
  static Corners<Vec2> CornersOf(const Rect& rect);

  /// Empties the list and resets view, transform, opacity and clip.
  void Begin(Vec2 screenSize);

  /// World to screen pixels. Setting it resets the transform.
  const Affine& View() const { return _view; }
  void SetView(const Affine& worldToScreen);
  /// Local to world.
  void SetTransform(const Affine& localToWorld);
  const Affine& LocalToScreen() const { return _localToScreen; }
  /// Screen pixels to one local unit, along the more stretched axis.
  float PixelsPerUnit() const;
  /// The local rectangle outside which nothing can be seen.
  Rect VisibleRect() const;

  /// Multiplies the alpha of all that follows; this is how a fading panel fades the characters and particles in it.
  float Opacity() const { return _opacity; }
  void SetOpacity(float opacity) { _opacity = opacity; }

  /// Confines drawing to a rectangle of screen pixels, within the clips already pushed.
  void PushClip(const Rect& screenRect);
  void PopClip();

  void AddRect(const Rect& rect, const Paint& paint);
  /// A raw piece of the atlas, such as a glyph.
  void AddRegion(const AtlasRegion& region, const Rect& rect, const Paint& paint);
  /// Any quad; repeat a corner for a triangle.
  void AddQuad(const AtlasRegion& region, const Corners<Vec2>& corners, const Paint& paint);
  /// A quad whose colour blends between its corners.
  void AddGradient(const AtlasRegion& region, const Corners<Vec2>& corners, const Corners<Color>& colors,
                   bool additive = false);

  /// The sprite stretched over `rect`; `sprite.Bounds()` is its own size in world units, with the pivot at the origin.
  void AddSprite(const Sprite& sprite, const Rect& rect, const Paint& paint);
  /// The sprite `size` large with its pivot at `position`, turned by `degrees`: a particle, or a dot of a line.
  void AddSprite(const Sprite& sprite, Vec2 position, Vec2 size, float degrees, const Paint& paint);
  /// Nine-sliced. `unitsPerPixel` is the local size of one of the sprite's pixels: 1 in the UI,
  /// `Sprite::UnitsPerPixel` in the world.
  void AddSliced(const Sprite& sprite, const Rect& rect, float unitsPerPixel, const Paint& paint);
  /// Repeated from the lower left corner, shifted by `scroll` tiles.
  void AddTiled(const Sprite& sprite, const Rect& rect, Vec2 tileSize, Vec2 scroll, const Paint& paint);
  /// Only `amount` (0 to 1) of the sprite.
  void AddFilled(const Sprite& sprite, const Rect& rect, FillMethod method, float amount, const Paint& paint);

  std::span<const Vertex> Vertices() const { return _vertices; }
  std::span<const Batch> Batches() const { return _batches; }

 private:
  Corners<Vec2> ToScreen(const Corners<Vec2>& corners) const;
  bool IsVisible(const Corners<Vec2>& screenCorners, const Paint& paint) const;
  float DensityFor(const Sprite& sprite, Vec2 drawnSize) const;
  void AddPatch(const Sprite& sprite, float density, const Rect& fraction, const Rect& rect, const Paint& paint);
  void AddSweep(const Sprite& sprite, const Rect& rect, float turns, const Paint& paint);
  std::span<Vertex> Emit(int page, const Corners<Vec2>& corners, const Corners<Vec2>& uvs, const Paint& paint);

  std::vector<Vertex> _vertices;
  std::vector<Batch> _batches;
  std::vector<Rect> _clips;
  Affine _view;
  Affine _localToScreen;
  float _opacity = 1;
};

}  // namespace engine
