/*
 * Draws small tile maps as text, walks over them in short steps and checks the trail for length,
 * choice of ground, arrival and contact with walls. Walk asks the pathfinder for a new leg at each
 * step, so a trail shows the directions given along the way and not one path fixed at the start.
 * The last test covers turning a graph into bytes and back.
 */
#include <gtest/gtest.h>

#include "engine/paths/Pathfinder.h"

namespace engine {
namespace {

/// '#' is a wall, '=' a lane and '.' grass; the lower left tile is (0, 0).
GridGraph Map(const std::vector<std::string>& rows) {
  // Rows are written top down while y grows upwards, so y is flipped: with three rows, tile (0, 0)
  // reads rows[2][0]. Each row must be as long as the first.
  const Vec2i last(rows[0].size() - 1, rows.size() - 1);
  return GridGraph::FromTiles({0, 0}, last, [&](Vec2i tile) -> uint8_t {
    const char ground = rows[last.y - tile.y][tile.x];
    return ground == '#' ? GridGraph::Blocked : ground == '=' ? 1 : 4;
  });
}

/// The points passed on the way, a tenth of a unit apart.
std::vector<Vec2> Walk(Pathfinder& pathfinder, Vec2 from, Vec2 to) {
  std::vector<Vec2> trail{from};
  // The cap ends a walk that never settles; at a tenth of a unit per step it allows about 100
  // units.
  while (trail.size() < 1000) {
    const Vec2 ahead = pathfinder.NextLeg(trail.back(), to).target - trail.back();
    if (glm::length(ahead) < 0.001f) {
      break;
    }
    // The factor stops at 1 so that a step never overshoots: 0.5 ahead gives 0.2 of the way, while
    // 0.04 ahead goes right to the target.
    trail.push_back(trail.back() + ahead * std::min(0.1f / glm::length(ahead), 1.f));
  }
  return trail;
}

TEST(Pathfinder, WalksStraightOverOpenGround) {
  Pathfinder pathfinder;
  pathfinder.SetGraph(Map(std::vector<std::string>(20, std::string(20, '.'))));
  // The straight line is about 16.2 long. Moving only along tiles and diagonals would take about
  // 17.5, which is outside the tolerance.
  EXPECT_NEAR(Walk(pathfinder, {2, 2}, {17, 8}).size() * 0.1, std::hypot(15, 6), 0.7);
}

TEST(Pathfinder, KeepsToALaneThatBendsAway) {
  Pathfinder pathfinder;
  pathfinder.SetGraph(Map({"=======",  //
                           "=.....=",  //
                           "=.....=",  //
                           "=.....="}));
  const std::vector<Vec2> trail = Walk(pathfinder, {0, 0}, {6, 0});
  EXPECT_LT(glm::distance(trail.back(), {6, 0}), 0.01f);
  // The lane is 12 units long at cost 1, cheaper than 6 units mostly over grass at cost 4, so
  // halfway along the trail should be near the top row, y = 3.
  EXPECT_GT(trail[trail.size() / 2].y, 2.4f);
}

TEST(Pathfinder, AnUnreachableDestinationMeansTheNearestReachablePoint) {
  Pathfinder pathfinder;
  pathfinder.SetGraph(Map({"..#..",  //
                           ".#...",  //
                           "#...."}));
  EXPECT_FALSE(pathfinder.Graph().IsReachable({4, 0}, {0, 2})) << "walls that meet at a corner leave no gap";
  EXPECT_TRUE(pathfinder.Graph().IsReachable({4, 0}, {1, 0}));

  const Vec2 end = Walk(pathfinder, {4, 0}, {1.2f, 1.7f}).back();
  EXPECT_TRUE(pathfinder.Graph().IsReachable({4, 0}, end));
  // The destination lies beyond the diagonal wall. Tiles are centred on whole numbers, so (1.5,
  // 1.5) is the corner of tile (2, 1), the closest reachable ground.
  EXPECT_LT(glm::distance(end, {1.5f, 1.5f}), 0.05f);
}

TEST(Pathfinder, EveryWalkThroughAMazeArrivesWithoutTouchingAWall) {
  Pathfinder pathfinder;
  pathfinder.SetGraph(Map({"==.#....=",  //
                           ".#=#.##.=",  //
                           ".#==.#===",  //
                           ".###=#.#.",  //
                           "...#==..."}));
  const GridGraph& graph = pathfinder.Graph();
  for (int start = 0; start < graph.NodeCount(); ++start) {
    const Vec2 from = graph.Center(start) + Vec2(0.2f, -0.13f);
    // The factor 37 shares no divisor with the 45 tiles, so the goals are scattered and none
    // repeats: start 1 goes to 37, start 2 to 29. The offsets keep both ends off the tile centres.
    const Vec2 to = graph.Center(start * 37 % graph.NodeCount()) + Vec2(-0.1f, 0.22f);
    if (graph.IsReachable(from, to)) {
      const std::vector<Vec2> trail = Walk(pathfinder, from, to);
      EXPECT_LT(glm::distance(trail.back(), to), 0.01f) << start;
      EXPECT_TRUE(std::ranges::all_of(trail, [&](Vec2 point) { return graph.IsWalkable(point); })) << start;
    }
  }
}

TEST(GridGraph, SurvivesBytesAndRefusesBrokenOnes) {
  std::vector<uint8_t> bytes = Map({"=#.", "=#."}).ToBytes();
  const GridGraph graph = GridGraph::FromBytes(bytes).value();
  EXPECT_EQ(graph.ToBytes(), bytes);
  EXPECT_TRUE(graph.IsReachable({0, 0}, {0, 1}));
  // The wall fills the whole middle column, so the right side is cut off from the left.
  EXPECT_FALSE(graph.IsReachable({0, 0}, {2, 0}));

  bytes.pop_back();
  EXPECT_FALSE(GridGraph::FromBytes(bytes));
  EXPECT_FALSE(GridGraph::FromBytes({}));
}

}  // namespace
}  // namespace engine
