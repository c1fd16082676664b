#pragma once

#include <functional>
#include <optional>
#include <span>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/Atlas.h"
#include "engine/render/DrawList.h"

namespace engine {

/// An offscreen picture: its owner draws a draw list into it once, the painter paints that into a texture of its own
/// with the next frame, and from then on a frame samples it like a page of the atlas. Like everything else it is
/// premultiplied, and transparent where nothing was drawn. It needs no GL; its texture goes when it does.
///
/// What was drawn holds regions of the atlas, so a picture is only current while the atlas is the one it was drawn
/// with: an emptied atlas, as a new window size or a new painter brings, asks its owner to draw it again.
class Picture {
 public:
  /// The pages of pictures follow those of the atlas, far enough apart that the two never meet.
  static constexpr int FirstPage = 1 << 20;

  Picture();
  ~Picture();
  Picture(const Picture&) = delete;
  Picture& operator=(const Picture&) = delete;

  /// Starts the picture anew, `size` pixels large, and returns the list to draw it into: its screen is the picture,
  /// from its lower left pixel.
  DrawList& Begin(Vec2i size);
  /// Starts the picture anew with a list drawn already, whose screen is `size` pixels large.
  void Begin(Vec2i size, const DrawList& drawn);
  /// Whether it holds, or will hold with the next frame painted, what was drawn since Begin.
  bool IsCurrent() const;
  Vec2i Size() const { return _size; }
  /// All of it, to draw with.
  AtlasRegion Region() const { return {_page, {Vec2(0), Vec2(1)}}; }

  /// The pixels a local unit has on the screen under this placement, if each of a picture's pixels can fall on one of
  /// the screen's: not if it turns the picture or stretches it more one way than the other.
  static std::optional<float> UprightDensity(const Affine& localToScreen);
  /// The local rectangle moved by less than half a pixel, so that its corners fall on whole screen pixels.
  static Rect OnWholePixels(const Affine& localToScreen, const Rect& rect);
  /// Whether a quad of a picture `size` pixels large, in screen pixels, puts each of the picture's pixels on one of the
  /// screen's: an upright rectangle whose every corner shows the point of the picture that a shift by whole pixels
  /// takes there. So it is neither stretched, turned, mirrored nor transposed.
  static bool LandsTexelForPixel(std::span<const DrawList::Vertex, 4> quad, Vec2i size);

  /// For the painter: calls `paint` with each picture drawn since it was last painted.
  static void PaintPending(const std::function<void(int page, Vec2i size, const DrawList& list)>& paint);
  /// For the painter: the pages of the pictures that have gone since the last call.
  static std::vector<int> TakeReleased();

 private:
  int _page = 0;
  Vec2i _size{0};
  int _atlasGeneration = -1;
  bool _isPending = false;
  DrawList _list;
};

}  // namespace engine
