#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

/// The ground that agents walk on: square cells, each with a cost of crossing it, and the obstacles standing on them.
///
/// Agents take the cheapest way, so lanes of cost 1 through grass of cost 4 keep them on the lanes unless leaving saves
/// a great deal. They also shy away a little from the cells beside a wall.
class GridGraph {
 public:
  /// A cell's index, row by row from the lower left.
  using Node = int;
  /// The cost of ground that cannot be walked on.
  static constexpr uint8_t Blocked = 0;

  /// A graph without cells; agents walk straight across it.
  GridGraph() = default;

  /// Covers the area with cells and asks for the cost at the centre of each.
  GridGraph(Rect area, float cellSize, const std::function<uint8_t(Vec2)>& costAt);

  /// Covers the tiles from `first` to `last`, which are one unit wide and centred on whole coordinates, with four cells
  /// each.
  static GridGraph FromTiles(Vec2i first, Vec2i last, const std::function<uint8_t(Vec2i)>& costOf);

  /// The bytes hold the ground alone; obstacles are scanned from the scene. Nothing when they are not a graph.
  static std::optional<GridGraph> FromBytes(std::span<const uint8_t> bytes);
  std::vector<uint8_t> ToBytes() const;

  /// Asks anew, for the centre of every cell that the bounds touch, whether an obstacle stands there. Returns whether
  /// anything changed.
  bool Rescan(Rect bounds, const std::function<bool(Vec2)>& isObstructed);

  bool IsWalkable(Vec2 point) const;

  /// Whether both points are walkable and a way leads from one to the other.
  bool IsReachable(Vec2 from, Vec2 to) const;

  /// The walkable cell nearest to the point; with `reachableFrom`, the nearest that has a way to that cell.
  std::optional<Node> NearestNode(Vec2 point, std::optional<Node> reachableFrom = {}) const;

  /// The cost of walking the straight line, or infinity when something is in the way.
  float LineCost(Vec2 from, Vec2 to) const;

  Rect Area() const { return {_origin, _origin + Vec2(_size) * _cellSize}; }
  float CellSize() const { return _cellSize; }
  int NodeCount() const { return _size.x * _size.y; }
  std::optional<Node> NodeAt(Vec2 point) const;
  Vec2 Center(Node node) const { return _origin + (Vec2(CellOf(node)) + 0.5f) * _cellSize; }

  /// The point of the cell that is closest to the given one, just inside its edge.
  Vec2 ClosestPointIn(Node node, Vec2 point) const;

  /// The cost of one unit of distance in the cell; 0 where it cannot be walked on.
  float Weight(Node node) const { return _weights[node]; }

  /// Calls `visit(neighbour, distance)` for each cell one step away. No step cuts the corner of a wall.
  template <class Visit>
  void ForEachNeighbour(Node node, Visit visit) const {
    const Vec2i cell = CellOf(node);
    for (const int x : {-1, 1}) {
      if (IsOpen(cell + Vec2i(x, 0))) {
        visit(node + x, _cellSize);
      }
    }
    for (const int y : {-1, 1}) {
      if (!IsOpen(cell + Vec2i(0, y))) {
        continue;
      }
      visit(node + y * _size.x, _cellSize);
      for (const int x : {-1, 1}) {
        if (IsOpen(cell + Vec2i(x, 0)) && IsOpen(cell + Vec2i(x, y))) {
          visit(node + y * _size.x + x, _cellSize * 1.4142135f);
        }
      }
    }
  }

 private:
  Vec2i CellOf(Node node) const { return {node % _size.x, node / _size.x}; }
  Vec2i ClampedCellAt(Vec2 point) const;
  Node NodeOf(Vec2i cell) const { return cell.y * _size.x + cell.x; }
  bool Contains(Vec2i cell) const { return cell.x >= 0 && cell.y >= 0 && cell.x < _size.x && cell.y < _size.y; }
  bool IsOpen(Vec2i cell) const { return Contains(cell) && Weight(NodeOf(cell)) > 0.f; }
  void Rebuild();
  void WeighCells();
  void LabelRegions();

  Vec2 _origin{0.f};
  float _cellSize = 1.f;
  Vec2i _size{0};
  std::vector<uint8_t> _costs;
  std::vector<bool> _obstructed;
  std::vector<float> _weights;
  std::vector<int> _regions;  // Cells with a way between them share a number; 0 where blocked.
};

}  // namespace engine
