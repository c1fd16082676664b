/*
 * Searches run outwards from a goal cell, so one FlowField serves walkers from every side. NextLeg
 * snaps both ends to walkable cells, fetches the goal's field from a cache and looks for a
 * straight line along it. Fields refer to the graph and hold costs taken from it, so a change of
 * the graph drops them all and raises the revision, on which agents ask for new legs.
 */
#include "engine/paths/Pathfinder.h"

#include <algorithm>
#include <array>

namespace engine {
namespace {

constexpr size_t MaxSearches = 128;
constexpr int LookAheadCells = 12;

/// A straight line may cost this much more than the cells it replaces, since walkers are seldom at a cell's centre.
constexpr float ShortcutTolerance = 1.02f;

}  // namespace

FlowField::FlowField(const GridGraph& graph, Node goal)
    : _graph(graph), _ways(graph.NodeCount(), Way{Infinity, Infinity, goal}) {
  _ways[goal] = {0.f, 0.f, goal};
  _frontier.emplace(0.f, goal);
}

const FlowField::Way& FlowField::From(Node node) {
  // Steps never cost less than nothing, so once no candidate is cheaper than the node, nothing
  // still to come can lower its cost. An unreached node costs Infinity, which keeps the search
  // going.
  while (!_frontier.empty() && _frontier.top().first < _ways[node].cost) {
    Expand();
  }
  return _ways[node];
}

void FlowField::Expand() {
  const float cost = _frontier.top().first;
  const Node node = _frontier.top().second;
  _frontier.pop();
  // A cheaper way adds a second entry beside the old one; the dearer is dropped here.
  if (cost > _ways[node].cost) {
    return;
  }
  _graph.ForEachNeighbour(node, [&](Node neighbour, float distance) {
    // Half the step lies in each cell: one unit from weight 1 into weight 4 costs 2.5.
    const float total = cost + distance * 0.5f * (_graph.Weight(node) + _graph.Weight(neighbour));
    if (total < _ways[neighbour].cost) {
      _ways[neighbour] = {total, _ways[node].length + distance, node};
      _frontier.emplace(total, neighbour);
    }
  });
}

void Pathfinder::SetGraph(GridGraph graph) {
  _graph = std::move(graph);
  ForgetSearches();
}

void Pathfinder::Rescan(Rect bounds, const std::function<bool(Vec2)>& isObstructed) {
  if (_graph.Rescan(bounds, isObstructed)) {
    ForgetSearches();
  }
}

Leg Pathfinder::NextLeg(Vec2 position, Vec2 destination) {
  const std::optional<Node> start = _graph.NearestNode(position);
  const std::optional<Node> goal = _graph.NearestNode(destination, start);
  if (!start || !goal) {
    return {destination};
  }
  const Vec2 end = _graph.ClosestPointIn(*goal, destination);
  if (*start == *goal) {
    return {end};
  }
  if (!_graph.IsWalkable(position)) {
    return {_graph.Center(*start), FieldTo(*goal).From(*start).length};
  }
  return FurthestShortcut(position, *start, *goal, end);
}

/// Follows the cells some way ahead and aims at the furthest that a straight line reaches at no greater cost.
Leg Pathfinder::FurthestShortcut(Vec2 position, Node start, Node goal, Vec2 end) {
  FlowField& field = FieldTo(goal);
  const float costToStart = glm::distance(position, _graph.Center(start)) * _graph.Weight(start);
  const float costToGoal = costToStart + field.From(start).cost;
  const float lastStretch = glm::distance(_graph.Center(goal), end);

  std::array<Node, LookAheadCells> ahead;
  int count = 0;
  // NextLeg has already returned when start is the goal, so at least one cell is gathered and
  // count - 1 is a valid index.
  for (Node node = start; node != goal && count < LookAheadCells; ++count) {
    node = field.From(node).next;
    ahead[count] = node;
  }

  if (ahead[count - 1] == goal &&
      _graph.LineCost(position, end) <= (costToGoal + lastStretch * _graph.Weight(goal)) * ShortcutTolerance) {
    return {end};
  }
  const auto isShortcut = [&](Node node) {
    // The cells up to this node cost the whole less what remains: with 10 to the goal and 4 left
    // from here, the line may cost 6.12.
    return _graph.LineCost(position, _graph.Center(node)) <= (costToGoal - field.From(node).cost) * ShortcutTolerance;
  };
  int furthest = count - 1;
  // The first cell is taken untested, as the fallback when no line is cheap enough.
  while (furthest > 0 && !isShortcut(ahead[furthest])) {
    --furthest;
  }
  return {_graph.Center(ahead[furthest]), field.From(ahead[furthest]).length + lastStretch};
}

FlowField& Pathfinder::FieldTo(Node goal) {
  auto found = _searches.find(goal);
  if (found == _searches.end()) {
    if (_searches.size() == MaxSearches) {
      _searches.erase(std::ranges::min_element(_searches, {}, [](const auto& entry) { return entry.second.lastUse; }));
    }
    found = _searches.emplace(goal, Search{FlowField(_graph, goal)}).first;
  }
  found->second.lastUse = ++_uses;
  return found->second.field;
}

void Pathfinder::ForgetSearches() {
  _searches.clear();
  ++_revision;
}

}  // namespace engine
