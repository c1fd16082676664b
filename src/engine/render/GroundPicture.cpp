/*
 * Caches the ground layer's content in a picture and draws it as one quad. Enqueue gathers the
 * content into the renderer's own queue and passes the other layers on; Draw then empties that
 * queue, either straight into the list or into _drawn, which is compared with the copy kept from
 * the last painting.
 */
#include "engine/render/GroundPicture.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <span>

namespace engine {
namespace {

/// A vertex is numbers only, and is compared as its bytes.
bool SameVertices(std::span<const DrawList::Vertex> a, std::span<const DrawList::Vertex> b) {
  return a.size() == b.size() && (a.empty() || std::memcmp(a.data(), b.data(), a.size_bytes()) == 0);
}

}  // namespace

REGISTER_TYPE(GroundPicture);

void GroundPicture::Enqueue(RenderQueue& queue) {
  Renderer::Enqueue(queue);
  // Naming itself as the group keeps Collect from stopping at this renderer and queueing it again
  // inside its own queue.
  _queue.Collect(GetGameObject(), this);
  _queue.SplitOff(SortingLayer::Ground, queue);
}

void GroundPicture::Draw(DrawList& list) {
  const std::optional<float> density = Picture::UprightDensity(list.LocalToScreen());
  const Rect visible = list.VisibleRect();
  const Rect wanted = density ? Rect{visible.min * *density, visible.max * *density} : Rect{};
  // A view of 1920x1080 pixels gets margins of 960 and 540, and 1920 + 2 * 960 = 3840 fits the
  // limit; one 2100 wide would need 4200 and is drawn directly.
  const Vec2 margin = glm::ceil(wanted.Size() / 2.f);
  if (!density || std::max(wanted.Width(), wanted.Height()) + 2 * std::max(margin.x, margin.y) > LargestPicture) {
    _picture.reset();
    _queue.Draw(list);
    return;
  }

  const bool isInView = _pixels.Contains(wanted.min) && _pixels.Contains(wanted.max);
  const bool isFresh =
      !_picture || std::abs(_density - *density) > *density * 1e-5f || !isInView || !_picture->IsCurrent();
  // The held area moves only here. In between it stays put, so an unchanged scene yields the same
  // vertices while the view wanders inside the margin.
  if (isFresh) {
    _pixels = {glm::floor(wanted.min) - margin, glm::ceil(wanted.max) + margin};
    _density = *density;
  }
  const Vec2i size(_pixels.Size());
  _drawn.Begin(Vec2(size));
  // Takes world to local, then to pixels from the picture's corner: local x 3 at density 64 with
  // _pixels.min.x at 100 lands on 92.
  _drawn.SetView(Affine{{_density, 0}, {0, _density}, -_pixels.min} * Placement().Inverse());
  _queue.Draw(_drawn);

  // Without a picture isFresh is true, so _picture is set from here on.
  if (isFresh || !IsPaintedAsDrawn()) {
    if (!_picture) {
      _picture = std::make_unique<Picture>();
    }
    _picture->Begin(size, _drawn);
    _paintedVertices.assign(_drawn.Vertices().begin(), _drawn.Vertices().end());
    _paintedBatches.assign(_drawn.Batches().begin(), _drawn.Batches().end());
  }
  const Rect local{_pixels.min / _density, _pixels.max / _density};
  list.AddRegion(_picture->Region(), Picture::OnWholePixels(list.LocalToScreen(), local), {});
}

bool GroundPicture::IsPaintedAsDrawn() const {
  return SameVertices(_drawn.Vertices(), _paintedVertices) && std::ranges::equal(_drawn.Batches(), _paintedBatches);
}

}  // namespace engine
