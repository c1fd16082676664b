/*
 * Packs pictures into large square pages and remembers where each one went. Add finds a place on
 * the last page, or on a new one, queues a bordered copy for upload and returns texture
 * coordinates; TakeUploads later hands the queue over. Pages, queue, white spot and generation are
 * shared by the whole program, and Clear resets all but the generation, which it raises.
 */
#include "engine/render/Atlas.h"

#define STBRP_STATIC
#define STB_RECT_PACK_IMPLEMENTATION
#pragma GCC diagnostic ignored "-Wunused-function"
#include <stb/stb_rect_pack.h>

#include <algorithm>
#include <cstring>
#include <deque>
#include <optional>
#include <stdexcept>
#include <utility>

namespace engine {
namespace {

/// The packer points into itself, so a page never moves.
struct Page {
  // With as many nodes as the page is wide, the packer need not round widths up.
  Page() { stbrp_init_target(&packer, Atlas::PageSize, Atlas::PageSize, nodes, Atlas::PageSize); }

  stbrp_context packer;
  stbrp_node nodes[Atlas::PageSize];
};

// A deque leaves its elements where they are when it grows at the end, as the packers need.
std::deque<Page> pages;
std::vector<Atlas::Upload> uploads;
std::optional<AtlasRegion> white;
int generation = 0;

/// Repeats the outermost pixels once, so that filtering at an edge never reads a neighbour and tiles show no seams.
Bitmap WithBorder(const Bitmap& bitmap) {
  Bitmap result{bitmap.width + 2, bitmap.height + 2, {}};
  result.pixels.resize(std::size_t{4} * static_cast<std::size_t>(result.width) *
                       static_cast<std::size_t>(result.height));
  const int rowBytes = bitmap.width * 4;
  for (int y = 0; y < result.height; ++y) {
    // Clamping repeats the first and last rows: a picture two rows high is read as rows 0, 0, 1,
    // 1.
    const std::uint8_t* from =
        bitmap.pixels.data() + std::ptrdiff_t{std::clamp(y - 1, 0, bitmap.height - 1)} * rowBytes;
    std::uint8_t* to = result.pixels.data() + std::ptrdiff_t{y} * result.width * 4;
    std::copy_n(from, 4, to);
    std::copy_n(from, rowBytes, to + 4);
    std::copy_n(from + rowBytes - 4, 4, to + 4 + rowBytes);
  }
  return result;
}

}  // namespace

AtlasRegion AtlasRegion::Piece(const Rect& fraction) const {
  const Vec2 extent = uv.max - uv.min;
  return {page, {uv.min + extent * fraction.min, uv.min + extent * fraction.max}};
}

AtlasRegion Atlas::Add(const Bitmap& bitmap) {
  if (std::min(bitmap.width, bitmap.height) < 1 || std::max(bitmap.width, bitmap.height) > MaxPictureSize) {
    throw std::invalid_argument("A picture of this size does not go into the atlas");
  }
  stbrp_rect place{};
  place.w = bitmap.width + 2;
  place.h = bitmap.height + 2;
  // Only the last page is tried. The largest picture with its border is 2050 pixels a side and
  // fits an empty page, so one new page is enough.
  while (pages.empty() || !stbrp_pack_rects(&pages.back().packer, &place, 1)) {
    pages.emplace_back();
  }

  const int page = PageCount() - 1;
  uploads.push_back({page, place.x, place.y, WithBorder(bitmap)});
  // Rows run downwards, so the lower left corner has the larger y, and the 1 skips the border. A
  // 10 by 20 picture placed at (0, 0) gets (1, 21) and (11, 1).
  const Vec2 lowerLeft(place.x + 1, place.y + 1 + bitmap.height);
  const Vec2 upperRight(place.x + 1 + bitmap.width, place.y + 1);
  return {page, {lowerLeft / float{PageSize}, upperRight / float{PageSize}}};
}

AtlasRegion Atlas::White() {
  if (!white) {
    white = Add({1, 1, {255, 255, 255, 255}});
  }
  return *white;
}

int Atlas::Generation() { return generation; }

int Atlas::PageCount() { return static_cast<int>(pages.size()); }

void Atlas::Clear() {
  pages.clear();
  uploads.clear();
  // The white spot lay on a page that is now gone, so the next White() has to add it anew.
  white.reset();
  ++generation;
}

std::vector<Atlas::Upload> Atlas::TakeUploads() { return std::exchange(uploads, {}); }

}  // namespace engine
