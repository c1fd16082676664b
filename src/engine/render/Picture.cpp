/*
 * Links pictures to the painter without either owning the other. Each picture registers itself by
 * page in a shared map; Begin marks it pending, PaintPending hands its list over once, and the
 * destructor leaves its page for TakeReleased. The shared state has no lock, so these calls belong
 * on one thread.
 */
#include "engine/render/Picture.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <utility>

namespace engine {
namespace {

std::map<int, Picture*> living;
std::vector<int> released;
// Only counts up, so a page still waiting in the released list cannot belong to a newer picture.
int nextPage = Picture::FirstPage;

}  // namespace

Picture::Picture() : _page(nextPage++) { living.emplace(_page, this); }

Picture::~Picture() {
  living.erase(_page);
  released.push_back(_page);
}

DrawList& Picture::Begin(Vec2i size) {
  _size = glm::max(size, Vec2i(1));
  _atlasGeneration = Atlas::Generation();
  _isPending = true;
  _list.Begin(Vec2(_size));
  return _list;
}

void Picture::Begin(Vec2i size, const DrawList& drawn) {
  Begin(size);
  // Begin has just stamped the present atlas generation, so the copied list must have been drawn
  // since the atlas was last emptied.
  _list = drawn;
}

bool Picture::IsCurrent() const { return _atlasGeneration == Atlas::Generation(); }

std::optional<float> Picture::UprightDensity(const Affine& localToScreen) {
  const float density = localToScreen.x.x;
  const bool isUpright = density > 0 && localToScreen.x.y == 0 && localToScreen.y.x == 0 &&
                         std::abs(localToScreen.y.y - density) <= density * 1e-5f;
  return isUpright ? std::optional(density) : std::nullopt;
}

Rect Picture::OnWholePixels(const Affine& localToScreen, const Rect& rect) {
  // Divided by the density, as the shift is in local units: an origin at 10.3 with density 2 moves
  // by -0.15 units, or -0.3 pixels. The corners become whole only if the rectangle times the
  // density is whole, and the density must not be 0.
  const Vec2 shift = (glm::round(localToScreen.origin) - localToScreen.origin) / localToScreen.x.x;
  return {rect.min + shift, rect.max + shift};
}

bool Picture::LandsTexelForPixel(std::span<const DrawList::Vertex, 4> quad, Vec2i size) {
  constexpr float Tolerance = 1e-3f;
  const auto isNear = [](Vec2 a, Vec2 b) { return glm::all(glm::lessThan(glm::abs(a - b), Vec2(Tolerance))); };
  // Where the picture's lower left corner lands.
  const auto shift = [size](const DrawList::Vertex& corner) { return corner.position - corner.uv * Vec2(size); };
  // Each corner must agree on this point. For a picture 64 wide with its left edge at 36, a right
  // edge at 100 gives 100 - 64 = 36 again; stretched to 164 it gives 100 and fails.
  const Vec2 origin = shift(quad[0]);
  const DrawList::Corners<Vec2> upright = DrawList::CornersOf({quad[0].position, quad[2].position});
  for (std::size_t corner = 0; corner < quad.size(); ++corner) {
    if (!isNear(quad[corner].position, upright[corner]) || !isNear(shift(quad[corner]), origin)) return false;
  }
  // A whole origin is not enough for a quad that shows part of a picture, whose own corners could
  // still cut through pixels.
  return isNear(origin, glm::round(origin)) && isNear(quad[0].position, glm::round(quad[0].position));
}

void Picture::PaintPending(const std::function<void(int page, Vec2i size, const DrawList& list)>& paint) {
  for (auto& [page, picture] : living) {
    // A list from an emptied atlas holds regions that may now show something else, so it stays
    // unpainted until its owner calls Begin again.
    if (picture->_isPending && picture->IsCurrent()) {
      paint(page, picture->_size, picture->_list);
      picture->_isPending = false;
      // What was drawn is in the texture now, and a large map's list is worth giving back.
      picture->_list = {};
    }
  }
}

// Leaves the list empty, so each page is reported once.
std::vector<int> Picture::TakeReleased() { return std::exchange(released, {}); }

}  // namespace engine
