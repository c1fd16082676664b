/*
 * Enabled hosts and enabled obstacles each stand in a file-wide list, which they join on enabling
 * and leave on disabling. A scan passes IsObstructed down to the pathfinder, so it sees the
 * obstacles listed at that moment; one that comes or goes later shows only after another scan.
 */
#include "engine/paths/PathGraphHost.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"

namespace engine {
namespace {

std::vector<PathGraphHost*> hosts;
std::vector<const PathObstacle*> obstacles;

bool IsObstructed(Vec2 point) {
  return std::ranges::any_of(obstacles, [&](const PathObstacle* obstacle) {
    // OnEnable lists an obstacle even when it found no collider; such a one blocks nothing.
    return obstacle->collider && obstacle->collider->Contains(point);
  });
}

}  // namespace

REGISTER_TYPE(PathGraphHost, PathObstacle);

// Hosts join at the back, so when the last one is disabled, the one enabled before it serves
// again.
PathGraphHost* PathGraphHost::Active() { return hosts.empty() ? nullptr : hosts.back(); }

void PathGraphHost::SetGraph(GridGraph graph) {
  _pathfinder.SetGraph(std::move(graph));
  Scan();
}

bool PathGraphHost::Load(std::span<const uint8_t> bytes) {
  std::optional<GridGraph> graph = GridGraph::FromBytes(bytes);
  if (graph) {
    SetGraph(std::move(*graph));
  }
  return graph.has_value();
}

void PathGraphHost::UpdateGraph(Rect bounds) { _pathfinder.Rescan(bounds, IsObstructed); }

void PathGraphHost::OnEnable() { hosts.push_back(this); }

void PathGraphHost::OnDisable() { std::erase(hosts, this); }

void PathObstacle::OnAssembled() {
  if (!collider && !GetComponent<Collider>()) {
    throw ContentError("it blocks the ground under its collider, and it has none: name one, or give its object one");
  }
}

void PathObstacle::OnEnable() {
  if (!collider) {
    collider = GetComponent<Collider>();
  }
  if (!collider) {
    Log::Error("The path obstacle on \"{}\" has no collider.", GetGameObject().Name());
  }
  obstacles.push_back(this);
}

void PathObstacle::OnDisable() { std::erase(obstacles, this); }

}  // namespace engine
