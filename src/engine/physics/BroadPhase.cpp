/*
 * Each box is copied into every band it touches and each band is swept by left edges, so two boxes
 * may meet in several bands; firstBand, set while dealing, picks the one that reports them. Pairs
 * name boxes by their place since the last Clear, and the returned list is overwritten by the next
 * FindPairs.
 */
#include "engine/physics/BroadPhase.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

constexpr int BandCount = 64;
// With 64 bands this covers y from -64 to 64; y = 3 falls in band 33.
constexpr float BandHeight = 2.f;

/// The bands are centred on the origin, and the outermost take all that lies beyond.
int BandAt(float y) { return static_cast<int>(std::clamp(y / BandHeight + BandCount / 2.f, 0.f, BandCount - 1.f)); }

}  // namespace

void BroadPhase::Add(Rect bounds, LayerFilter filter) {
  _boxes.push_back({bounds, filter, static_cast<int>(_boxes.size())});
}

const std::vector<BroadPhase::Pair>& BroadPhase::FindPairs() {
  DealIntoBands();
  _pairs.clear();
  for (int band = 0; band < BandCount; ++band) {
    Sweep(band);
  }
  return _pairs;
}

void BroadPhase::DealIntoBands() {
  _bands.resize(BandCount);
  for (std::vector<Box>& band : _bands) {
    band.clear();
  }
  for (Box& box : _boxes) {
    // A NaN edge makes the sum NaN. It would upset the sort in Sweep, so the box is left out,
    // though it keeps its index.
    if (std::isnan(box.bounds.min.x + box.bounds.min.y + box.bounds.max.x + box.bounds.max.y)) {
      continue;
    }
    box.firstBand = BandAt(box.bounds.min.y);
    for (int band = BandAt(box.bounds.max.y); band >= box.firstBand; --band) {
      _bands[band].push_back(box);
    }
  }
}

void BroadPhase::Sweep(int band) {
  std::vector<Box>& boxes = _bands[band];
  std::ranges::sort(boxes, {}, [](const Box& box) { return box.bounds.min.x; });
  for (auto left = boxes.begin(); left != boxes.end(); ++left) {
    for (auto right = left + 1; right != boxes.end() && right->bounds.min.x <= left->bounds.max.x; ++right) {
      // Asked first: in a crowd nearly every neighbour is of a kind that this box does not meet.
      if (!left->filter.Accepts(right->filter)) continue;
      const bool overlaps =
          std::max(left->bounds.min.y, right->bounds.min.y) <= std::min(left->bounds.max.y, right->bounds.max.y);
      // Boxes in bands 30 to 32 and 31 to 33 share two bands, but only 31 reports them.
      const bool isFirstSharedBand = std::max(left->firstBand, right->firstBand) == band;
      if (overlaps && isFirstSharedBand) {
        _pairs.push_back({std::min(left->index, right->index), std::max(left->index, right->index)});
      }
    }
  }
}

}  // namespace engine
