#pragma once

#include <span>
#include <vector>

#include "engine/render/DrawList.h"

namespace engine {

/// Compares each frame's draw list with the one before it, and tells how long what is drawn has stood nearly still:
/// the same shapes from the same pictures, none moving faster than `Speed` or changing its colour faster than
/// `ColorSpeed`. Such a screen can be painted less often and look as smooth.
class Stillness {
 public:
  /// Screen pixels a second.
  static constexpr float Speed = 30;
  /// Steps of 1/255 of a colour channel a second.
  static constexpr float ColorSpeed = 60;

  /// The frame's list, `seconds` after the one before.
  void Watch(const DrawList& list, float seconds);
  /// Starts the count again, as when the player does something.
  void Stir() { _stillFor = 0; }
  /// Seconds since something last moved, came, went or was stirred.
  float StillFor() const { return _stillFor; }

 private:
  bool IsNearlyStill(std::span<const DrawList::Vertex> vertices, float seconds) const;

  std::vector<DrawList::Vertex> _vertices;
  std::vector<DrawList::Batch> _batches;
  float _stillFor = 0;
};

}  // namespace engine
