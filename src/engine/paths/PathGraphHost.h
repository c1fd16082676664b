#pragma once

#include "engine/paths/Pathfinder.h"
#include "engine/physics/Collider.h"

namespace engine {

/// Holds the scene's path graph. The one enabled last serves every PathAgent; without one, agents walk straight.
class PathGraphHost final : public Component {
 public:
  /// Null when there is none.
  static PathGraphHost* Active();

  const GridGraph& Graph() const { return _pathfinder.Graph(); }

  /// Takes the ground and scans it for obstacles.
  void SetGraph(GridGraph graph);

  /// SetGraph from what Save gave. False, and nothing changes, when the bytes are not a graph.
  bool Load(std::span<const uint8_t> bytes);
  std::vector<uint8_t> Save() const { return Graph().ToBytes(); }

  /// Looks again for obstacles within the bounds; call it when one has come or gone. Agents then find new ways.
  void UpdateGraph(Rect bounds);
  void Scan() { UpdateGraph(Graph().Area()); }

  Pathfinder& Paths() { return _pathfinder; }

 private:
  void OnEnable() override;
  void OnDisable() override;

  Pathfinder _pathfinder;
};

/// While it is enabled, scans of the path graph find the ground under its collider blocked. It starts no scan itself.
class PathObstacle final : public Component {
 public:
  /// The first collider of its own object when none is given.
  Ref<Collider> collider;

 private:
  void OnAssembled() override;
  void OnEnable() override;
  void OnDisable() override;

  FIELDS(collider)
};

}  // namespace engine
