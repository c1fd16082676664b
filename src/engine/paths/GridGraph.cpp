/*
 * Holds a grid of walking costs and answers which cells are open, which are connected and what a
 * straight line costs. The authored costs and the obstructions found by Rescan are the source;
 * Rebuild derives the weights and region labels from them, and the queries read those. Whatever
 * changes a cost or an obstruction must therefore end in Rebuild. A weight of 0 means that the
 * cell is closed.
 */
#include "engine/paths/GridGraph.h"

#include <cmath>
#include <cstring>
#include <glm/vector_relational.hpp>

namespace engine {
namespace {

constexpr float TileCellSize = 0.5f;
constexpr float WallShyness = 1.5f;
constexpr uint32_t FormatTag = 0x31445247;  // "GRD1"

/// Followed by one cost a cell.
struct Header {
  // The fields are copied to and from bytes just as they lie in memory, so their order and sizes
  // are the saved format.
  uint32_t tag;
  uint32_t width;
  uint32_t height;
  float originX;
  float originY;
  float cellSize;
};

}  // namespace

GridGraph::GridGraph(Rect area, float cellSize, const std::function<uint8_t(Vec2)>& costAt)
    : _origin(area.min), _cellSize(cellSize), _size(glm::max(glm::ceil((area.max - area.min) / cellSize), 0.f)) {
  // Costs are appended in node order, so that a node is also the index of its cost. The size was
  // rounded up: 10.2 units at 0.5 a cell make 21 columns.
  for (Node node = 0; node < NodeCount(); ++node) {
    _costs.push_back(costAt(Center(node)));
  }
  Rebuild();
}

GridGraph GridGraph::FromTiles(Vec2i first, Vec2i last, const std::function<uint8_t(Vec2i)>& costOf) {
  const Rect area{Vec2(first) - 0.5f, Vec2(last) + 0.5f};
  // Tiles are centred on whole numbers and span two cells each way. The cells of tile 3 have
  // centres at 2.75 and 3.25, which both round back to 3.
  return {area, TileCellSize, [&](Vec2 center) { return costOf(Vec2i(glm::round(center))); }};
}

std::optional<GridGraph> GridGraph::FromBytes(std::span<const uint8_t> bytes) {
  Header header;
  if (bytes.size() < sizeof header) {
    return std::nullopt;
  }
  std::memcpy(&header, bytes.data(), sizeof header);
  const std::span costs = bytes.subspan(sizeof header);
  // One test covers all three numbers, as an infinity or NaN in any of them makes the sum
  // non-finite.
  const bool isPlaced = std::isfinite(header.originX + header.originY + header.cellSize) && header.cellSize > 0.f;
  // The product needs 64 bits: 65536 by 65536 would wrap to 0 in 32 and match a file without
  // costs.
  if (header.tag != FormatTag || !isPlaced || uint64_t{header.width} * header.height != costs.size()) {
    return std::nullopt;
  }

  GridGraph graph;
  graph._origin = {header.originX, header.originY};
  graph._cellSize = header.cellSize;
  graph._size = {header.width, header.height};
  graph._costs.assign(costs.begin(), costs.end());
  graph.Rebuild();
  return graph;
}

// Obstructions are not saved, so a graph that is read back starts without them until it is
// rescanned.
std::vector<uint8_t> GridGraph::ToBytes() const {
  const glm::uvec2 size = _size;
  const Header header{FormatTag, size.x, size.y, _origin.x, _origin.y, _cellSize};
  std::vector<uint8_t> bytes(sizeof header);
  std::memcpy(bytes.data(), &header, sizeof header);
  bytes.insert(bytes.end(), _costs.begin(), _costs.end());
  return bytes;
}

bool GridGraph::Rescan(Rect bounds, const std::function<bool(Vec2)>& isObstructed) {
  if (NodeCount() == 0) {
    return false;
  }
  const Vec2i first = ClampedCellAt(bounds.min);
  const Vec2i last = ClampedCellAt(bounds.max);
  bool changed = false;
  for (int y = first.y; y <= last.y; ++y) {
    for (int x = first.x; x <= last.x; ++x) {
      const Node node = NodeOf({x, y});
      const bool obstructed = isObstructed(Center(node));
      changed |= _obstructed[node] != obstructed;
      _obstructed[node] = obstructed;
    }
  }
  // Rebuilding goes over the whole grid, so it is worth skipping when no cell in the bounds has
  // changed.
  if (changed) {
    Rebuild();
  }
  return changed;
}

bool GridGraph::IsWalkable(Vec2 point) const {
  const std::optional<Node> node = NodeAt(point);
  return node && Weight(*node) > 0.f;
}

bool GridGraph::IsReachable(Vec2 from, Vec2 to) const {
  const std::optional<Node> start = NodeAt(from);
  const std::optional<Node> end = NodeAt(to);
  // Closed cells all carry region 0, so without the weight tests two of them would pass as
  // connected.
  return start && end && Weight(*start) > 0.f && Weight(*end) > 0.f && _regions[*start] == _regions[*end];
}

std::optional<GridGraph::Node> GridGraph::NearestNode(Vec2 point, std::optional<Node> reachableFrom) const {
  if (NodeCount() == 0) {
    return std::nullopt;
  }
  std::optional<Node> nearest;
  float nearestDistance = Infinity;
  const auto consider = [&](Vec2i cell) {
    // Rings can reach past the edge of the grid, so IsOpen has to come before any use of the cell
    // as an index.
    if (!IsOpen(cell) || (reachableFrom && _regions[NodeOf(cell)] != _regions[*reachableFrom])) {
      return;
    }
    const float distance = glm::distance(Center(NodeOf(cell)), point);
    if (distance < nearestDistance) {
      nearest = NodeOf(cell);
      nearestDistance = distance;
    }
  };

  // Square rings around the point, until no further ring can hold anything nearer.
  const Vec2i middle = ClampedCellAt(point);
  const int lastRing = std::max(_size.x, _size.y);
  consider(middle);
  // From a point inside the middle cell, ring n is at least n - 0.5 cells away. With cells of 0.5
  // and a hit at 0.6, ring 1 is searched, but ring 2 starts at 0.75 and ends the loop.
  for (int ring = 1; ring < lastRing && (static_cast<float>(ring) - 0.5f) * _cellSize < nearestDistance; ++ring) {
    // Each of the four sides leaves out its last corner, which the next side covers, so ring 1
    // visits 8 cells, none twice.
    for (int along = -ring; along < ring; ++along) {
      consider(middle + Vec2i(along, -ring));
      consider(middle + Vec2i(ring, along));
      consider(middle + Vec2i(-along, ring));
      consider(middle + Vec2i(-ring, -along));
    }
  }
  return nearest;
}

// Walks the line from cell to cell and multiplies its length by the average weight on the way. A
// line of length 2, half in weight 1 and half in weight 3, costs 4. It is Infinity when the start
// is off the grid or a crossed cell is closed.
float GridGraph::LineCost(Vec2 from, Vec2 to) const {
  if (!NodeAt(from)) {
    return Infinity;
  }
  Vec2i cell = ClampedCellAt(from);
  const Vec2 start = (from - _origin) / _cellSize;
  const Vec2 travel = (to - from) / _cellSize;
  // The share of the line at which it leaves the cell along one axis: starting at 0.25 and
  // travelling 2 cells, it reaches edge 1 at 0.375.
  const auto leavingAt = [&](int axis) {
    const int edge = cell[axis] + (travel[axis] > 0.f ? 1 : 0);
    return travel[axis] == 0.f ? Infinity : (static_cast<float>(edge) - start[axis]) / travel[axis];
  };

  float cost = 0.f;
  for (float progress = 0.f; progress < 1.f;) {
    if (!IsOpen(cell)) {
      return Infinity;
    }
    const int axis = leavingAt(0) < leavingAt(1) ? 0 : 1;
    const float reached = std::min(leavingAt(axis), 1.f);
    cost += (reached - progress) * Weight(NodeOf(cell));
    progress = reached;
    cell[axis] += travel[axis] > 0.f ? 1 : -1;
  }
  return cost * glm::distance(from, to);
}

std::optional<GridGraph::Node> GridGraph::NodeAt(Vec2 point) const {
  const Vec2 cell = (point - _origin) / _cellSize;
  // Tested before the cast, which cuts towards zero and would turn -0.5 into cell 0.
  if (glm::all(glm::greaterThanEqual(cell, Vec2(0.f))) && glm::all(glm::lessThan(cell, Vec2(_size)))) {
    return NodeOf(Vec2i(cell));
  }
  return std::nullopt;
}

Vec2 GridGraph::ClosestPointIn(Node node, Vec2 point) const {
  // Slightly less than half a cell, so that the result does not land on an edge shared with a
  // neighbour.
  const float reach = _cellSize * 0.49f;
  return glm::clamp(point, Center(node) - reach, Center(node) + reach);
}

Vec2i GridGraph::ClampedCellAt(Vec2 point) const {
  // An empty grid would give an upper bound of -1, so callers first make sure that there are
  // cells.
  return glm::clamp((point - _origin) / _cellSize, Vec2(0.f), Vec2(_size - 1));
}

void GridGraph::Rebuild() {
  // Resizing keeps the flags already set, so obstructions outlast a rebuild. The weights come
  // next, because labelling reads them.
  _obstructed.resize(_costs.size());
  WeighCells();
  LabelRegions();
}

void GridGraph::WeighCells() {
  _weights.resize(_costs.size());
  for (Node node = 0; node < NodeCount(); ++node) {
    _weights[node] = _obstructed[node] ? 0.f : static_cast<float>(_costs[node]);
  }
  // Needs all the base weights in place. Scaling never opens or closes a cell, so the order of
  // nodes does not matter; a cost of 2 beside a wall becomes 3.
  for (Node node = 0; node < NodeCount(); ++node) {
    int neighbours = 0;
    ForEachNeighbour(node, [&](Node, float) { ++neighbours; });
    if (neighbours < 8) {
      _weights[node] *= WallShyness;
    }
  }
}

// Flood-fills from each node that has no label yet. A cell is labelled as it is pushed, so it
// enters the frontier only once. The number rises even for seeds that claim nothing, so labels
// have gaps and only their equality means anything.
void GridGraph::LabelRegions() {
  _regions.assign(_costs.size(), 0);
  int region = 0;
  std::vector<Node> frontier;
  const auto claim = [&](Node node, float = 0.f) {
    if (_regions[node] == 0 && Weight(node) > 0.f) {
      _regions[node] = region;
      frontier.push_back(node);
    }
  };
  for (Node seed = 0; seed < NodeCount(); ++seed) {
    ++region;
    claim(seed);
    while (!frontier.empty()) {
      const Node node = frontier.back();
      frontier.pop_back();
      ForEachNeighbour(node, claim);
    }
  }
}

}  // namespace engine
