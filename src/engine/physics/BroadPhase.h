#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

/// Which layers something is on and which it meets, one bit a layer. Two things meet when each accepts the other.
struct LayerFilter {
  uint16_t layer = 1;
  uint16_t meets = 0xffff;

  bool Accepts(LayerFilter other) const { return (meets & other.layer) != 0 && (other.meets & layer) != 0; }
};

/// Finds the overlapping pairs among boxes that all move, so it keeps nothing from one search to the next but its
/// memory. The boxes are dealt into horizontal bands, and each band is swept from left to right.
class BroadPhase {
 public:
  /// Two boxes by the order in which they were added; `first` is the earlier.
  struct Pair {
    int first;
    int second;
  };

  void Clear() { _boxes.clear(); }
  void Add(Rect bounds, LayerFilter filter = {});

  /// Every pair once. The same boxes always give the same order.
  const std::vector<Pair>& FindPairs();

 private:
  struct Box {
    Rect bounds;
    LayerFilter filter;
    int index;
    int firstBand = 0;
  };

  void DealIntoBands();
  void Sweep(int band);

  std::vector<Box> _boxes;
  std::vector<std::vector<Box>> _bands;
  std::vector<Pair> _pairs;
};

}  // namespace engine
