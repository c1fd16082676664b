/*
 * Measures frames of the engine's triggers, of bare Box2D sensors and of path-finding agents. Both
 * trigger benchmarks start from the same scattered movers and turn them back at the field's edge
 * with the same function, so their times and their counts of enters can be compared. The agents
 * borrow the scattered positions, but walk a tile grid towards a moving goal.
 */
#include <benchmark/benchmark.h>
#include <box2d/box2d.h>

#include <random>

#include "engine/paths/PathAgent.h"
#include "engine/paths/PathGraphHost.h"
#include "engine/physics/RigidBody.h"
#include "support/Testing.h"

namespace engine {
namespace {

constexpr int UnitCount = 500;
constexpr int ShotCount = 1000;
constexpr int AgentCount = 1000;
// A shot at speed 12 covers 0.24 in one step, so it can't jump over a box one unit wide.
constexpr float StepSeconds = 0.02f;
constexpr float ShotRadius = 0.1f;
const Vec2 FieldSize{20.f, 36.f};

struct Mover {
  Vec2 position;
  Vec2 velocity;
  bool isShot;
};

std::vector<Mover> ScatterMovers() {
  // The fixed seed gives each caller the same movers in the same order.
  std::mt19937 random(1);
  std::uniform_real_distribution<float> fraction;
  std::vector<Mover> movers;
  for (int index = 0; index < UnitCount + ShotCount; ++index) {
    // The first 500 movers are slow units and the next 1000 are fast shots.
    const bool isShot = index >= UnitCount;
    const Vec2 position = Vec2{fraction(random), fraction(random)} * FieldSize;
    movers.push_back({position, Rotated({isShot ? 12.f : 2.f, 0.f}, fraction(random) * 360.f), isShot});
  }
  return movers;
}

/// The velocity, turned back where it leads out of the field.
Vec2 Bounced(Vec2 position, Vec2 velocity) {
  for (const int axis : {0, 1}) {
    // Turns an axis only while it still leads outwards. At x = -0.1 a velocity of -2 becomes 2; on
    // the next step 2 is checked against the far edge, so a mover still outside isn't turned out
    // again.
    if (velocity[axis] < 0.f ? position[axis] < 0.f : position[axis] > FieldSize[axis]) velocity[axis] *= -1.f;
  }
  return velocity;
}

struct Bouncer final : Component {
  // Runs within AddComponent: `Triggers` uses `body` as soon as that returns, so the RigidBody
  // must already be on the object.
  void OnCreate() override { body = GetComponent<RigidBody>(); }
  void OnFixedUpdate() override { body->SetVelocity(Bounced(GetTransform().Position(), body->Velocity())); }
  void OnTriggerEnter(Collider&) override { ++enters; }

  Ref<RigidBody> body;
  // Shared by all bouncers and kept between runs, so each run has to reset it.
  static inline int enters = 0;
};

void Triggers(benchmark::State& state) {
  GameObject& field = GameObject::Create("Field");
  const std::string unit =
      R"({"layer": "Unit", "RigidBody": {}, "BoxCollider": {"isTrigger": true, "meets": ["Shot"]}})";
  const std::string shot = fmt::format(
      R"({{"layer": "Shot", "RigidBody": {{}}, "CircleCollider": {{"isTrigger": true, "radius": {}, "meets": ["Unit"]}}}})",
      ShotRadius);
  for (const Mover& mover : ScatterMovers()) {
    GameObject& object = test::Spawn(mover.isShot ? shot : unit, &field.GetTransform());
    object.GetTransform().SetPosition(mover.position);
    object.AddComponent<Bouncer>().body->SetVelocity(mover.velocity);
  }
  Bouncer::enters = 0;
  for (auto _ : state) Loop::Step(StepSeconds);
  // A shot and a unit that meet each count the enter, while Box2D reports the pair once; halving
  // makes the two counters comparable.
  state.counters["enters"] = benchmark::Counter(Bouncer::enters / 2., benchmark::Counter::kAvgIterations);
  DestroyNow(&field);
}
BENCHMARK(Triggers)->Unit(benchmark::kMillisecond);

b2Body* AddSensor(b2World& world, const Mover& mover) {
  b2BodyDef definition;
  definition.type = b2_dynamicBody;
  definition.position = {mover.position.x, mover.position.y};
  definition.linearVelocity = {mover.velocity.x, mover.velocity.y};
  b2PolygonShape box;
  box.SetAsBox(0.5f, 0.5f);
  b2CircleShape circle;
  circle.m_radius = ShotRadius;
  b2FixtureDef fixture;
  // The cast gives both branches one type. CreateFixture clones the shape, so the local shapes may
  // go when the function returns.
  fixture.shape = mover.isShot ? static_cast<b2Shape*>(&circle) : &box;
  fixture.isSensor = true;
  // Box2D pairs two fixtures only when each one's mask holds the other's category, so shots meet
  // units and neither meets its own kind.
  fixture.filter.categoryBits = mover.isShot ? 1 : 2;
  fixture.filter.maskBits = mover.isShot ? 2 : 1;
  b2Body* body = world.CreateBody(&definition);
  body->CreateFixture(&fixture);
  return body;
}

void BareTriggers(benchmark::State& state) {
  // Declared before the world, which keeps a bare pointer to it, and so destroyed after it.
  struct : b2ContactListener {
    void BeginContact(b2Contact*) override { ++enters; }
    int enters = 0;
  } listener;
  b2World world({0.f, 0.f});
  world.SetContactListener(&listener);
  std::vector<b2Body*> bodies;
  for (const Mover& mover : ScatterMovers()) bodies.push_back(AddSensor(world, mover));

  for (auto _ : state) {
    // Velocities are turned before the step, as `Bouncer` does in its fixed update.
    for (b2Body* body : bodies) {
      const b2Vec2 position = body->GetPosition();
      const b2Vec2 velocity = body->GetLinearVelocity();
      const Vec2 bounced = Bounced({position.x, position.y}, {velocity.x, velocity.y});
      body->SetLinearVelocity({bounced.x, bounced.y});
    }
    world.Step(StepSeconds, 8, 3);
  }
  state.counters["enters"] = benchmark::Counter(listener.enters, benchmark::Counter::kAvgIterations);
}
BENCHMARK(BareTriggers)->Unit(benchmark::kMillisecond);

/// A crowd that is sent anew on every frame after a goal that circles a field of pillars.
void Agents(benchmark::State& state) {
  GameObject& field = GameObject::Create("Field");
  // Blocks one tile in each 4 by 4 square, such as (2, 2) and (6, 2): 45 pillars on 20 by 36
  // tiles.
  const auto cost = [](Vec2i tile) -> uint8_t { return tile.x % 4 == 2 && tile.y % 4 == 2 ? GridGraph::Blocked : 1; };
  field.AddComponent<PathGraphHost>().SetGraph(GridGraph::FromTiles({0, 0}, Vec2i(FieldSize), cost));
  const std::vector<Mover> movers = ScatterMovers();
  std::vector<PathAgent*> agents;
  // AgentCount must not exceed UnitCount + ShotCount, as each agent takes the position of one
  // mover.
  for (int index = 0; index < AgentCount; ++index) {
    GameObject& object = GameObject::Create("Agent", &field.GetTransform());
    object.GetTransform().SetPosition(movers[index].position);
    agents.push_back(&object.AddComponent<PathAgent>());
  }
  float degrees = 0.f;
  for (auto _ : state) {
    // The goal circles (10, 18) at radius 8, so x stays between 2 and 18, within the field. At
    // half a degree a frame, the fixed 600 frames cover 300 degrees in every run.
    const Vec2 goal = FieldSize * 0.5f + Rotated({8.f, 0.f}, degrees += 0.5f);
    for (PathAgent* agent : agents) agent->SetDestination(goal);
    Loop::Step(test::FrameSeconds);
  }
  DestroyNow(&field);
}
BENCHMARK(Agents)->Unit(benchmark::kMillisecond)->Iterations(600);

}  // namespace
}  // namespace engine
