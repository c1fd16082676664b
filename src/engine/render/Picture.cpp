#include "engine/render/Picture.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <utility>

namespace engine {
namespace {

std::map<int, Picture*> living;
std::vector<int> released;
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
  const Vec2 shift = (glm::round(localToScreen.origin) - localToScreen.origin) / localToScreen.x.x;
  return {rect.min + shift, rect.max + shift};
}

void Picture::PaintPending(const std::function<void(int page, Vec2i size, const DrawList& list)>& paint) {
  for (auto& [page, picture] : living) {
    if (picture->_isPending && picture->IsCurrent()) {
      paint(page, picture->_size, picture->_list);
      picture->_isPending = false;
      // What was drawn is in the texture now, and a large map's list is worth giving back.
      picture->_list = {};
    }
  }
}

std::vector<int> Picture::TakeReleased() { return std::exchange(released, {}); }

}  // namespace engine
