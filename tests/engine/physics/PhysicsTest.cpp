/*
 * Drives the physics engine through whole fixed steps and checks the trigger events, body
 * movement, tile map answers and broad phase pairs that come out. Place builds an object from JSON
 * and gives it a Witness, which logs enters and exits by the other object's name; a test moves
 * things, calls Step and compares what Take hands over. Take empties the log, so a comparison
 * covers just the time since the one before.
 */
#include <gtest/gtest.h>

#include "engine/physics/BroadPhase.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RigidBody.h"
#include "engine/physics/TileMapCollider.h"
#include "support/Testing.h"

namespace engine {
namespace {

using Events = std::vector<std::string>;

/// Writes down the enters and exits of its object.
struct Witness final : Component {
  void OnTriggerEnter(Collider& other) override {
    events.push_back("+" + other.Name());
    // Runs after the event is logged, so a hook that puts objects away still leaves its own enter
    // in the log.
    if (onEnter) onEnter(other);
  }
  void OnTriggerStay(Collider&) override { ++stays; }
  void OnTriggerExit(Collider& other) override { events.push_back("-" + other.Name()); }

  Events Take() { return std::exchange(events, {}); }

  Events events;
  int stays = 0;
  std::function<void(Collider&)> onEnter;
};

void Step(int count = 1) {
  while (count-- > 0) Loop::Step(Time::FixedDelta());
}

Witness& Place(std::string name, Vec2 position, const std::string& json = R"({"BoxCollider": {"isTrigger": true}})") {
  GameObject& object = test::Spawn(json);
  object.SetName(std::move(name));
  object.GetTransform().SetPosition(position);
  return object.AddComponent<Witness>();
}

/// A room of 3 by 3 open tiles round (2, 2).
Witness& PlaceRoom() {
  // Tiles are centred on whole units, so the open space runs from 0.5 to 3.5 both ways; the
  // positions expected below rest on these faces.
  return Place("room", {0, 0}, R"({"layer": "Map", "TileMapCollider": {}, "TileMap": {
    "rows": ["#####", "#   #", "#   #", "#   #", "#####"], "legend": {"#": {"type": "Tile", "solid": true}}}})");
}

TEST(Triggers, EveryWayOfPartingGivesOneExit) {
  Witness& area = Place("area", {0, 0});
  Witness& unit = Place("unit", {0, 0});
  unit.GetTransform().SetPosition({5, 0});
  Step();
  EXPECT_EQ(area.Take(), Events{}) << "it was placed before the step";

  unit.GetTransform().SetPosition({0.9f, 0});
  Step(3);
  EXPECT_EQ(area.Take(), Events{"+unit"});
  EXPECT_EQ(unit.Take(), Events{"+area"});
  // The step that enters also counts as a stay: three steps give one enter and three stays.
  EXPECT_EQ(area.stays, 3);

  unit.SetActive(false);
  unit.SetActive(true);
  Step();
  EXPECT_EQ(area.Take(), (Events{"-unit", "+unit"})) << "pooled and reused between two steps";

  unit.GetComponent<Collider>()->SetEnabled(false);
  Step();
  unit.GetComponent<Collider>()->SetEnabled(true);
  Step();
  DestroyNow(&unit.GetGameObject());
  Step(2);
  EXPECT_EQ(area.Take(), (Events{"-unit", "+unit", "-unit"}));
}

TEST(Triggers, WhatAnEarlierHookPutAwayIsSkipped) {
  Witness& trap = Place("trap", {0, 0});
  Witness& pooled = Place("pooled", {-0.9f, 0.9f});
  Witness& destroyed = Place("destroyed", {0.9f, 0.9f});
  Place("first", {0, -0.9f});
  pooled.SetActive(false);
  pooled.SetActive(true);
  destroyed.SetActive(false);
  destroyed.SetActive(true);
  // Relies on "first" being reported ahead of the other two: the hook puts both away while their
  // enters are still due, and they must then give neither enter nor exit.
  trap.onEnter = [&](Collider&) {
    pooled.SetActive(false);
    DestroyNow(&destroyed.GetGameObject());
  };
  Step(2);
  EXPECT_EQ(trap.Take(), Events{"+first"});
}

TEST(Triggers, AFastShotHitsThinThingsNearestFirst) {
  const std::string plank = R"({"BoxCollider": {"isTrigger": true, "size": [0.02, 1]}})";
  Place("far", {0.45f, 0}, plank);
  Place("near", {0.2f, 0}, plank);
  Witness& shot = Place("shot", {0, 0}, R"({"RigidBody": {}, "CircleCollider": {"isTrigger": true, "radius": 0.05}})");
  // Neither plank is touched at either end of this move: the shot's right edge starts at 0.05,
  // before 0.19, and its left edge ends at 0.55, past 0.46. Only the sweep between can find them.
  shot.GetComponent<RigidBody>()->MovePosition({0.6f, 0});
  Step(2);
  EXPECT_EQ(shot.Take(), (Events{"+near", "+far", "-far", "-near"}));

  shot.GetTransform().SetPosition({-3, 0});
  Step();
  EXPECT_EQ(shot.Take(), Events{}) << "a jump is not swept";
}

TEST(Triggers, FollowLayersRadiusAndRotation) {
  Witness& ring = Place("ring", {0, 0}, R"({"CircleCollider": {"isTrigger": true, "radius": 1, "meets": ["Drop"]}})");
  Place("stranger", {0, 0});
  Place("wood", {2, 2}, R"({"layer": "Drop", "BoxCollider": {}})");
  Witness& beam = Place("beam", {2, -2}, R"({"layer": "Drop", "rotation": 45, "BoxCollider": {"size": [4, 0.1]}})");
  // The wood's nearest corner is (1.5, 1.5), 2.12 from the centre: outside a radius of 2, inside
  // 2.2. The beam's line at 45 degrees passes 2.83 away; at -45 it points at the ring and its end
  // comes within 0.83.
  ring.GetComponent<CircleCollider>()->SetRadius(2.f);
  Step();
  EXPECT_EQ(ring.Take(), Events{}) << "only their bounds overlap";

  ring.GetComponent<CircleCollider>()->SetRadius(2.2f);
  beam.GetTransform().SetRotation(-45.f);
  Step();
  EXPECT_EQ(ring.Take(), (Events{"+wood", "+beam"}));
}

TEST(RigidBody, SlidesAlongWallsAndIsPushedOutOfANewBuilding) {
  PlaceRoom();
  Witness& hero = Place("hero", {2, 1}, R"({"RigidBody": {}, "CircleCollider": {"radius": 0.3}})");
  RigidBody& body = *hero.GetComponent<RigidBody>();
  body.SetVelocity({6, 2});
  // The right wall stops the hero after 1.2 units, and the speed along it must survive to reach
  // the top corner: 3.5 less the radius of 0.3 is 3.2.
  Step(80);
  EXPECT_LT(Distance(hero.GetTransform().Position(), {3.2f, 3.2f}), 0.03f);

  body.SetVelocity({0, 0});
  hero.GetTransform().SetPosition({2, 1.9f});
  // The tower covers 1.5 to 2.5, with the hero's centre inside. Its lower side is nearest, so the
  // hero ends at 1.5 - 0.3 = 1.2.
  Place("tower", {2, 2}, R"({"BoxCollider": {}})");
  Step(30);
  EXPECT_LT(Distance(hero.GetTransform().Position(), {2, 1.2f}), 0.03f);
}

TEST(RigidBody, IsDrawnMovingEvenlyBetweenSteps) {
  Witness& shot = Place("shot", {0, 0}, R"({"RigidBody": {}})");
  shot.GetComponent<RigidBody>()->SetVelocity({6, 0});
  const auto drawnX = [&] { return shot.GetTransform().Position().x + shot.GetTransform().DrawOffset().x; };
  test::RunFrames(3);
  for (int frame = 0; frame < 12; ++frame) {
    const float before = drawnX();
    test::RunFrames(1);
    EXPECT_NEAR(drawnX() - before, 6 * test::FrameSeconds, 0.001f);
  }
}

TEST(TileMapCollider, AnswersTriggersRaysAndClosestPoints) {
  Collider& walls = *PlaceRoom().GetComponent<Collider>();
  Witness& probe = Place("probe", {2.2f, 2});
  Step();
  EXPECT_EQ(probe.Take(), Events{});
  probe.GetTransform().SetPosition({2, 3.1f});
  Step();
  EXPECT_EQ(probe.Take(), Events{"+room"});

  EXPECT_EQ(RoundToInt(walls.ClosestPoint({0.7f, 2}).x), 0);
  EXPECT_EQ(Physics::Raycast({2, 1}, {0, 2}, 9.f).value().collider->Name(), "probe");
  // The direction has length 2, yet the distance is in world units: from 1 to the wall at 3.5 is
  // 2.5. Without the layer filter the probe's lower side, 1.6 away, is hit first.
  EXPECT_FLOAT_EQ(Physics::Raycast({2, 1}, {0, 2}, 9.f, {"Map"}).value().distance, 2.5f);
  EXPECT_FALSE(Physics::Raycast({2, 1}, {0, 2}, 1.f));
  EXPECT_EQ(Physics::Overlap(Shape::Circle({2, 2}, 1.f)).size(), 1u);
}

TEST(BroadPhase, FindsEachOverlapOnce) {
  BroadPhase broadPhase;
  std::vector<Rect> boxes;
  std::vector<std::pair<int, int>> expected;
  for (int index = 0; index < 400; ++index) {
    const Rect box = Rect::Around({index * 7 % 23, index * 31 % 181 - 90}, {1 + index % 4, 1 + index % 9});
    for (int earlier = 0; earlier < index; ++earlier) {
      if (boxes[earlier].Overlaps(box)) expected.emplace_back(earlier, index);
    }
    broadPhase.Add(boxes.emplace_back(box));
  }
  std::vector<std::pair<int, int>> found;
  for (const auto [first, second] : broadPhase.FindPairs()) found.emplace_back(first, second);
  // Sorting makes the order of finding irrelevant but keeps duplicates, so a pair found twice
  // fails.
  std::ranges::sort(found);
  std::ranges::sort(expected);
  EXPECT_EQ(found, expected);
}

/// A packed crowd of small boxes on three layers, edges on quarter units so that many only touch, with a few wide
/// boxes among them; each pair is found once, and only where both layers meet.
TEST(BroadPhase, FindsEachOverlapOnceInACrowd) {
  BroadPhase broadPhase;
  std::vector<std::pair<Rect, LayerFilter>> boxes;
  std::vector<std::pair<int, int>> expected;
  for (int index = 0; index < 1500; ++index) {
    const float size = index % 50 == 0 ? 9.f : 0.25f * static_cast<float>(1 + index % 3);
    const Vec2 corner{0.25f * static_cast<float>(index * 7 % 41), 0.25f * static_cast<float>(index * 13 % 37) - 4.f};
    const Rect box{corner, corner + Vec2(size, index % 11 == 0 ? 0.f : size)};
    // Box 4 is on 0b010 and meets 0b001 alone: where they overlap, it pairs with box 3 on 0b001,
    // but not with box 5 on 0b100.
    const LayerFilter filter{.layer = static_cast<uint16_t>(1u << (index % 3)),
                             .meets = static_cast<uint16_t>(index % 4 == 0 ? 0b001 : 0b111)};
    for (int earlier = 0; earlier < index; ++earlier) {
      const auto& [other, otherFilter] = boxes[earlier];
      if (other.Overlaps(box) && otherFilter.Accepts(filter)) expected.emplace_back(earlier, index);
    }
    boxes.emplace_back(box, filter);
    broadPhase.Add(box, filter);
  }
  std::vector<std::pair<int, int>> found;
  for (const auto [first, second] : broadPhase.FindPairs()) found.emplace_back(first, second);
  std::ranges::sort(found);
  std::ranges::sort(expected);
  EXPECT_EQ(found, expected);
}

}  // namespace
}  // namespace engine
