#pragma once

#include <map>
#include <queue>
#include <vector>

#include "engine/paths/GridGraph.h"

namespace engine {

/// The cheapest way to one goal from everywhere. The search spreads from the goal only as far as it has been asked
/// about, and goes on from there when someone further away asks.
class FlowField {
 public:
  using Node = GridGraph::Node;

  struct Way {
    float cost;
    float length;
    Node next;  ///< The goal leads to itself.
  };

  FlowField(const GridGraph& graph, Node goal);

  /// The node must have a way to the goal.
  const Way& From(Node node);

 private:
  using Candidate = std::pair<float, Node>;

  void Expand();

  const GridGraph& _graph;
  std::vector<Way> _ways;
  std::priority_queue<Candidate, std::vector<Candidate>, std::greater<>> _frontier;
};

/// The next straight stretch of a walk.
struct Leg {
  Vec2 target{0.f};
  /// The length of the way that is left after the target; 0 on the last leg.
  float lengthBeyond = 0.f;
};

/// Finds ways over a graph. All who head for the same cell share one search.
class Pathfinder {
 public:
  Pathfinder() = default;
  Pathfinder(const Pathfinder&) = delete;
  Pathfinder& operator=(const Pathfinder&) = delete;

  const GridGraph& Graph() const { return _graph; }
  void SetGraph(GridGraph graph);
  void Rescan(Rect bounds, const std::function<bool(Vec2)>& isObstructed);

  /// Goes up whenever the graph changes, which outdates every leg handed out before.
  int Revision() const { return _revision; }

  /// Where to walk from here for the destination, or for the reachable point nearest to it. From blocked ground the
  /// way leads straight to the nearest walkable cell.
  Leg NextLeg(Vec2 position, Vec2 destination);

 private:
  using Node = GridGraph::Node;

  struct Search {
    FlowField field;
    uint64_t lastUse = 0;
  };

  FlowField& FieldTo(Node goal);
  Leg FurthestShortcut(Vec2 position, Node start, Node goal, Vec2 end);
  void ForgetSearches();

  GridGraph _graph;
  std::map<Node, Search> _searches;
  uint64_t _uses = 0;
  int _revision = 0;
};

}  // namespace engine
