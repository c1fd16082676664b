#include "engine/render/Picture.h"

#include <algorithm>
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

bool Picture::IsCurrent() const { return _atlasGeneration == Atlas::Generation(); }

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
