/*
 * Measures how long successive draw lists have stayed nearly the same. Watch compares the new list
 * with the copy kept from the call before, adds the frame's time to the count or sets it to zero,
 * and keeps the new list for the next call.
 */
#include "engine/render/Stillness.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace engine {
namespace {

/// The largest change of any of the four channels packed into the two colours.
int ChannelChange(std::uint32_t a, std::uint32_t b) {
  int largest = 0;
  for (int shift = 0; shift < 32; shift += 8) {
    largest = std::max(largest, std::abs(static_cast<int>(a >> shift & 0xff) - static_cast<int>(b >> shift & 0xff)));
  }
  return largest;
}

}  // namespace

void Stillness::Watch(const DrawList& list, float seconds) {
  const bool isStill = std::ranges::equal(list.Batches(), _batches) && IsNearlyStill(list.Vertices(), seconds);
  _stillFor = isStill ? _stillFor + seconds : 0;
  // Copied only after the comparison above, which needs the previous frame's list.
  _vertices.assign(list.Vertices().begin(), list.Vertices().end());
  _batches.assign(list.Batches().begin(), list.Batches().end());
}

bool Stillness::IsNearlyStill(std::span<const DrawList::Vertex> vertices, float seconds) const {
  if (vertices.size() != _vertices.size()) return false;
  // Both limits grow with the frame's time: at 0.1 s a vertex may move 3 pixels along each axis,
  // and a channel may change by 6 steps.
  const float reach = Speed * seconds;
  const float colorReach = ColorSpeed * seconds;
  return std::ranges::equal(vertices, _vertices, [&](const DrawList::Vertex& now, const DrawList::Vertex& before) {
    const Vec2 moved = glm::abs(now.position - before.position);
    return now.uv == before.uv && std::max(moved.x, moved.y) <= reach &&
           static_cast<float>(std::max(ChannelChange(now.multiply, before.multiply),
                                       ChannelChange(now.add, before.add))) <= colorReach;
  });
}

}  // namespace engine
