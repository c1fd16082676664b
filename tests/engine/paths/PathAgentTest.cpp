/*
 * Sends agents across a small walled yard and checks their way frame by frame: speed, smoothness,
 * walkable ground and arrival. The fixture loads the yard into a graph host, and the agents find
 * their way on that graph as frames run. Changes to obstacles reach the graph when a test calls
 * UpdateGraph with the area concerned.
 */
#include <gtest/gtest.h>

#include "engine/paths/PathAgent.h"
#include "engine/paths/PathGraphHost.h"
#include "support/Testing.h"

namespace engine {
namespace {

class PathAgentTest : public testing::Test {
 protected:
  /// A yard of 11 by 5 tiles, walled across at x = 5 but for a gate at (5, 4).
  PathAgentTest() {
    const auto cost = [](Vec2i tile) -> uint8_t { return tile.x == 5 && tile.y < 4 ? GridGraph::Blocked : 1; };
    EXPECT_TRUE(host.Load(GridGraph::FromTiles({0, 0}, {10, 4}, cost).ToBytes()));
  }

  static PathAgent& Send(Vec2 from, Vec2 to) {
    PathAgent& agent = *test::Spawn(R"({"PathAgent": {"maxSpeed": 3}})").GetComponent<PathAgent>();
    agent.GetTransform().SetPosition(from);
    agent.SetDestination(to);
    return agent;
  }

  // Member initializers run before the constructor body, so the host exists by the time the graph
  // is loaded into it.
  PathGraphHost& host = *test::Spawn(R"({"PathGraphHost": {}})").GetComponent<PathGraphHost>();
};

TEST_F(PathAgentTest, WalksSmoothlyThroughTheGate) {
  PathAgent& agent = Send({1, 0}, {9, 0});
  // No frame has run since the destination was set, so there is no path to measure yet.
  EXPECT_EQ(agent.RemainingDistance(), Infinity);
  test::RunFrames(1);
  // By way of the gate at (5, 4) it is about 2 × √32 = 11.3 units, against 8 straight through the
  // wall.
  EXPECT_NEAR(agent.RemainingDistance(), 12.f, 1.f);

  for (int frame = 0; frame < 300; ++frame) {
    const Vec2 position = agent.Position();
    const Vec2 velocity = agent.Velocity();
    test::RunFrames(1);
    ASSERT_TRUE(host.Graph().IsWalkable(agent.Position()));
    ASSERT_LE(Distance(position, agent.Position()), 3.001f * test::FrameSeconds);
    // The velocity may change by less than 0.6 per frame, except within 0.1 of the goal, where the
    // agent has to brake.
    ASSERT_TRUE(agent.RemainingDistance() < 0.1f || Distance(velocity, agent.Velocity()) < 0.6f) << frame;
  }
  EXPECT_LT(Distance(agent.Position(), {9, 0}), 0.01f);

  agent.SetDestination({1, 0});
  agent.SetStopped(true);
  test::RunFrames(10);
  EXPECT_LT(Distance(agent.Position(), {9, 0}), 0.01f);
}

TEST_F(PathAgentTest, WaitsAtACarvedObstacleAndGoesOnOnceItIsGone) {
  PathAgent& agent = Send({1, 0}, {9, 4});
  // Starts at x = 4.8, on the gate tile that the blocker is about to close, and must still get
  // away.
  PathAgent& builtOver = Send({4.8f, 4}, {0, 4});
  GameObject& blocker = test::Spawn(R"({"position": [5, 4], "BoxCollider": {}, "PathObstacle": {}})");
  // Kept for the second update, which has to cover the same area once the blocker is inactive.
  const Rect bounds = blocker.GetComponent<Collider>()->Bounds();
  host.UpdateGraph(bounds);
  test::RunSeconds(4.f);
  // The gate tile reaches from x = 4.5 to 5.5, so the agent waits at its near edge.
  EXPECT_LT(Distance(agent.Position(), {4.5f, 4}), 0.1f);
  EXPECT_LT(Distance(builtOver.Position(), {0, 4}), 0.01f);

  blocker.SetActive(false);
  host.UpdateGraph(bounds);
  test::RunSeconds(2.f);
  EXPECT_LT(Distance(agent.Position(), {9, 4}), 0.01f);
}

TEST_F(PathAgentTest, ACrowdFromOneSpotSpreadsOutAndAllOfItArrives) {
  const Vec2 goal{9, 1};
  std::vector<PathAgent*> crowd;
  for (int index = 0; index < 12; ++index) crowd.push_back(&Send({1, 1}, goal));
  for (int frame = 0; frame < 900; ++frame) {
    test::RunFrames(1);
    for (PathAgent* agent : crowd) {
      ASSERT_TRUE(host.Graph().IsWalkable(agent->Position()));
      // Twelve agents cannot share one point, so coming within 1.2 of the goal counts as arriving.
      if (Distance(agent->Position(), goal) < 1.2f) agent->SetStopped(true);
    }
  }
  float room = 0.f;
  for (PathAgent* agent : crowd) {
    EXPECT_TRUE(agent->IsStopped());
    float nearest = Infinity;
    for (PathAgent* other : crowd) {
      // Leaves out the agent itself, whose distance of 0 would always be the nearest.
      if (other != agent) nearest = std::min(nearest, Distance(agent->Position(), other->Position()));
    }
    room += nearest / static_cast<float>(crowd.size());
  }
  EXPECT_GT(room, 0.3f) << "the mean distance to the nearest neighbour";
}

}  // namespace
}  // namespace engine
