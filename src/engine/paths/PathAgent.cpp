#include "engine/paths/PathAgent.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Time.h"
#include "engine/paths/PathGraphHost.h"
#include "engine/physics/BroadPhase.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Loop.h"

namespace engine {
namespace {

constexpr float SeparationStrength = 2.5f;
/// However thick the crowd, an agent keeps this much of its speed, so nobody is ever stuck.
constexpr float MinHeadway = 0.15f;
constexpr float ArrivalDistance = 0.001f;
constexpr float GoldenAngle = 2.3999632f;

std::vector<PathAgent*> agents;

void MoveAgents() { PathAgent::MoveAll(Time::Delta()); }

// After the updates, which give the orders, and ahead of the tweens.
RUN_IN_PHASE(Phase::Tweens, MoveAgents, -1);

}  // namespace

REGISTER_TYPE(PathAgent);

Vec2 PathAgent::Position() const { return GetTransform().Position(); }

void PathAgent::SetDestination(Vec2 destination) {
  _isPending |= _destination != destination;
  _destination = destination;
}

float PathAgent::RemainingDistance() const {
  if (_isPending || !_leg) {
    return Infinity;
  }
  return glm::distance(Position(), _leg->target) + _leg->lengthBeyond;
}

void PathAgent::OnEnable() { agents.push_back(this); }

void PathAgent::OnDisable() {
  std::erase(agents, this);
  _destination.reset();
  _leg.reset();
  _isPending = false;
  _velocity = Vec2(0.f);
}

void PathAgent::MoveAll(float seconds) {
  if (agents.empty()) {
    return;
  }
  PathGraphHost* host = PathGraphHost::Active();
  MeasureCrowding();
  for (PathAgent* agent : agents) {
    agent->Plan(host ? &host->Paths() : nullptr);
    if (seconds > 0.f) {
      agent->Move(host ? &host->Graph() : nullptr, seconds);
    }
  }
}

void PathAgent::MeasureCrowding() {
  static BroadPhase neighbours;
  static std::vector<Vec2> positions;
  neighbours.Clear();
  positions.clear();
  for (PathAgent* agent : agents) {
    const Vec2 position = positions.emplace_back(agent->Position());
    neighbours.Add({position - agent->radius, position + agent->radius}, {.layer = agent->radius > 0.f});
    agent->_crowding = Vec2(0.f);
  }
  for (const auto [first, second] : neighbours.FindPairs()) {
    const Vec2 apart = positions[second] - positions[first];
    const float distance = glm::length(apart);
    const float overlap = 1.f - distance / (agents[first]->radius + agents[second]->radius);
    if (overlap <= 0.f) {
      continue;
    }
    const float angle = GoldenAngle * static_cast<float>(second);
    const Vec2 away = distance > ArrivalDistance ? apart / distance : Vec2(std::cos(angle), std::sin(angle));
    agents[first]->_crowding -= away * overlap;
    agents[second]->_crowding += away * overlap;
  }
}

/// Looks ahead again in every new cell, which is what rounds the corners.
void PathAgent::Plan(Pathfinder* paths) {
  if (!_destination) {
    return;
  }
  const bool wasPending = std::exchange(_isPending, false);
  if (!paths) {
    _leg = Leg{*_destination};
    return;
  }
  const Vec2 position = Position();
  const std::optional<GridGraph::Node> node = paths->Graph().NodeAt(position);
  if (wasPending || node != _plannedIn || paths->Revision() != _plannedRevision) {
    _leg = paths->NextLeg(position, *_destination);
    _plannedIn = node;
    _plannedRevision = paths->Revision();
  }
}

void PathAgent::Move(const GridGraph* graph, float seconds) {
  const Vec2 position = Position();
  const Vec2 ahead = SteeringTarget() - position;
  const float distance = glm::length(ahead);
  if (!_leg || _isStopped || maxSpeed <= 0.f || distance < ArrivalDistance) {
    _velocity = Vec2(0.f);
    return;
  }

  const Vec2 wanted = Steer(ahead / distance, distance + _leg->lengthBeyond) * maxSpeed;
  _velocity = ClampLength(glm::mix(_velocity, wanted, seconds / (turnTime + seconds)), maxSpeed);
  const Vec2 straight = ClampLength(ahead, maxSpeed * seconds);
  Vec2 step = distance <= maxSpeed * seconds ? straight : _velocity * seconds;
  if (graph && graph->IsWalkable(position) && std::isinf(graph->LineCost(position, position + step))) {
    // Its swing or the crowd would take it into a wall, and may have taken it out of sight of its target.
    step = std::isinf(graph->LineCost(position, position + straight)) ? Vec2(0.f) : straight;
    _velocity = step / seconds;
    _plannedIn.reset();
  }
  GetTransform().SetPosition(position + step);
}

/// Bends the heading away from the crowd. A push from ahead becomes a step to the side it is already moving to, so
/// that late comers go round those who stand at the goal.
Vec2 PathAgent::Steer(Vec2 heading, float remaining) const {
  if (_crowding == Vec2(0.f)) {
    return heading;
  }
  const Vec2 push = ClampLength(_crowding * SeparationStrength, 1.5f) * std::min(remaining / radius, 1.f);
  const Vec2 side{-heading.y, heading.x};
  const float along = glm::dot(push, heading);
  const float across = glm::dot(push, side);
  const float leaning = across * 0.25f + glm::dot(_velocity, side) / maxSpeed;
  const float sidestep = across + std::copysign(std::max(-along, 0.f), leaning);
  return ClampLength(heading * std::max(1.f + along, MinHeadway) + side * sidestep, 1.f);
}

}  // namespace engine
