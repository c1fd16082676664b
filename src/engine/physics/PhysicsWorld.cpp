/*
 * Runs the fixed step: plans the bodies' moves, lets Box2D correct those of solids, writes the
 * positions back, then sweeps the triggers and dispatches their contacts. RigidBody::_move links
 * these stages: it starts as the wish, becomes what Box2D allowed, and then serves the sweep and
 * the smoothing. A collider's _slot is its index in _entries; it stays right because a removal
 * only empties the entry, and the next step closes the gaps. Layer names become bits of a 16-bit
 * mask, which queries, the broad phase and Box2D share.
 */
#include "engine/physics/PhysicsWorld.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Loop.h"

namespace engine {
namespace {

// One bit for each layer in the uint16_t masks.
constexpr size_t MaxLayers = 16;
constexpr float MinSweepStride = 0.02f;
constexpr float MaxSweepSamples = 64.f;

float HalfThickness(const Shape& shape) { return std::min(shape.halfSize.x, shape.halfSize.y) + shape.radius; }

// The shape is already at the end of its move, so its start lies at minus the move.
Rect SweptBounds(const Shape& shape, Vec2 move) {
  const Rect end = shape.Bounds();
  return {glm::min(end.min, end.min - move), glm::max(end.max, end.max - move)};
}

void StepPhysics() { PhysicsWorld::Instance().Step(Time::FixedDelta()); }

void SmoothBodies() { PhysicsWorld::Instance().Smooth(Time::FixedFraction()); }

RUN_IN_PHASE(Phase::Physics, StepPhysics);
RUN_IN_PHASE(Phase::Smoothing, SmoothBodies);

}  // namespace

PhysicsWorld& PhysicsWorld::Instance() {
  static PhysicsWorld world;
  return world;
}

// The layer, the met layers and the body are read here only; a later change to them counts once
// the collider is enabled anew.
void PhysicsWorld::Add(Collider& collider) {
  collider._slot = static_cast<int>(_entries.size());
  Entry& entry = _entries.emplace_back();
  entry.collider = &collider;
  entry.serial = ++_lastSerial;
  entry.filter = {BitOf(collider.GetGameObject().Layer()), MaskOf(collider.meets)};
  entry.body = collider.GetComponentInParent<RigidBody>();
}

void PhysicsWorld::Remove(Collider& collider) {
  if (collider._slot >= 0) {
    // Emptying the entry destroys its Box2D body at once but keeps the other slots valid, even
    // while a caller is in a loop over them. The slot of -1 makes a second removal do nothing.
    _entries[std::exchange(collider._slot, -1)] = {};
  }
}

std::vector<Collider*> PhysicsWorld::CollidersOn(const std::vector<std::string>& layers) {
  const uint16_t mask = MaskOf(layers);
  std::vector<Collider*> colliders;
  for (const Entry& entry : _entries) {
    // A query can come between a removal and the next step, when the entry is still there but
    // empty.
    if (entry.collider && (entry.filter.layer & mask) != 0) {
      colliders.push_back(entry.collider);
    }
  }
  return colliders;
}

void PhysicsWorld::Step(float seconds) {
  // This goes first because the stages after it use entry.collider without a null check. Dispatch
  // goes last, so that hooks which enable or disable colliders don't change _entries under a
  // running loop.
  DropRemoved();
  MoveBodies(seconds);
  FindContacts();
  _contacts.Dispatch();
}

void PhysicsWorld::Smooth(float stepFraction) {
  for (RigidBody* body : _bodies) {
    body->Smooth(stepFraction);
  }
}

void PhysicsWorld::DropRemoved() {
  // Erasing keeps the order, so the entries stay sorted by serial number. With slots 0, 1 and 2,
  // removing 1 turns slot 2 into 1.
  if (std::erase_if(_entries, [](const Entry& entry) { return !entry.collider; }) > 0) {
    for (int slot = 0; Entry & entry : _entries) {
      entry.collider->_slot = slot++;
    }
  }
}

void PhysicsWorld::MoveBodies(float seconds) {
  for (RigidBody* body : _bodies) {
    body->PlanMove(seconds);
  }
  for (Entry& entry : _entries) {
    entry.isTrigger = entry.collider->isTrigger;
    if (!entry.isTrigger) {
      PlaceSolid(entry, seconds);
    } else if (entry.solid.body) {
      // A solid that has become a trigger must leave Box2D, or it would go on blocking others.
      entry.solid = {};
    }
  }
  _solids.Step(seconds);
  for (Entry& entry : _entries) {
    if (entry.solid.moves) {
      // The shape still holds the place before the step, so this is the way Box2D let the body go:
      // a planned move of 1 that a wall stops after 0.4 becomes 0.4.
      entry.body->_move = entry.solid.body->Position() - entry.shape.center;
    }
  }
  for (RigidBody* body : _bodies) {
    body->CarryOutMove();
  }
}

/// Brings Box2D up to date with the collider. A single shape is kept around its centre, so moving it rebuilds nothing.
void PhysicsWorld::PlaceSolid(Entry& entry, float seconds) {
  entry.shape = entry.collider->WorldShape();
  Shape centred = entry.shape;
  centred.center = Vec2(0.f);
  const std::vector<Shape>* pieces = entry.collider->Pieces();
  const std::span shapes = pieces ? std::span(*pieces) : std::span<const Shape>(&centred, 1);
  // Pieces are in world space already, so their body sits at the origin.
  const Vec2 position = pieces ? Vec2(0.f) : entry.shape.center;
  const bool moves = !pieces && entry.body && entry.body->IsLive();

  Solid& solid = entry.solid;
  // Turning or resizing a collider changes its shapes, and so builds a new body; plain movement of
  // a single shape does not.
  if (!solid.body || solid.moves != moves || !std::ranges::equal(solid.shapes, shapes)) {
    solid.body = std::make_unique<SolidWorld::Body>(_solids, position, shapes, entry.filter, moves);
    solid.shapes.assign(shapes.begin(), shapes.end());
    solid.moves = moves;
  }
  solid.body->SetPosition(position);
  if (moves) {
    // Box2D takes a velocity, so the planned move is spread over the step: 0.1 units in 0.02
    // seconds is 5 units a second.
    solid.body->SetVelocity(entry.body->_move / seconds);
  }
}

void PhysicsWorld::FindContacts() {
  _broadPhase.Clear();
  for (Entry& entry : _entries) {
    // The bodies have moved since PlaceSolid, so the shape is read again, now at the end of the
    // move.
    entry.shape = entry.collider->WorldShape();
    entry.hasPieces = entry.collider->Pieces() != nullptr;
    entry.move = entry.body ? entry.body->_move : Vec2(0.f);
    // Every entry is added, in order, so the numbers in a pair are indices into _entries.
    _broadPhase.Add(SweptBounds(entry.shape, entry.move), entry.filter);
  }
  for (const BroadPhase::Pair pair : _broadPhase.FindPairs()) {
    const Entry& first = _entries[pair.first];
    const Entry& second = _entries[pair.second];
    // Two colliders without a body have equal null references, which must not count as sharing
    // one.
    const bool shareBody = first.body && first.body.Get() == second.body.Get();
    const bool shareObject = &first.collider->GetGameObject() == &second.collider->GetGameObject();
    if ((!first.isTrigger && !second.isTrigger) || shareBody || shareObject) {
      continue;
    }
    // FirstTouch moves its first argument as one shape, so a collider with pieces goes second. The
    // contact keeps the pair's own order all the same.
    if (const std::optional<float> time = first.hasPieces ? FirstTouch(second, first) : FirstTouch(first, second)) {
      _contacts.Add({first.collider, first.serial}, {second.collider, second.serial}, *time);
    }
  }
}

/// Walks the first along its move as the second sees it, in strides too short for either to pass through the other.
std::optional<float> PhysicsWorld::FirstTouch(const Entry& first, const Entry& second) {
  const Vec2 move = first.move - second.move;
  const float stride = std::max(HalfThickness(first.shape), MinSweepStride);
  const float length = glm::length(move);
  // Turning NaN into an int is undefined; an infinite length is clamped to the maximum instead.
  if (std::isnan(length)) return std::nullopt;
  // A circle of radius 0.25 that moves 1 unit gets 4 samples, at times 0.25, 0.5, 0.75 and 1. A
  // pair at rest gets one, at time 1.
  const int samples = static_cast<int>(std::clamp(std::ceil(length / stride), 1.f, MaxSweepSamples));
  Shape shape = first.shape;
  for (int sample = 1; sample <= samples; ++sample) {
    const float time = static_cast<float>(sample) / static_cast<float>(samples);
    // The shape is stored at its end position, so it is set back by the part of the move still to
    // come.
    shape.center = first.shape.center - move * (1.f - time);
    if (second.hasPieces ? second.collider->Overlaps(shape) : second.shape.Overlaps(shape)) {
      return time;
    }
  }
  return std::nullopt;
}

uint16_t PhysicsWorld::MaskOf(const std::vector<std::string>& layers) {
  uint16_t mask = layers.empty() ? LayerFilter{}.meets : 0;
  for (const std::string& layer : layers) {
    mask |= BitOf(layer);
  }
  return mask;
}

// Bits are given out in the order in which names are first asked for, by a query too, and are
// never freed: the third name gets 1 << 2, which is 4. A name that finds the table full gets 0 and
// so matches no mask.
uint16_t PhysicsWorld::BitOf(const std::string& layer) {
  const size_t index = std::ranges::find(_layers, layer) - _layers.begin();
  if (index == MaxLayers) {
    Log::Error("Layer \"{}\" is one too many: colliders can use {} layers.", layer, MaxLayers);
    return 0;
  }
  if (index == _layers.size()) {
    _layers.push_back(layer);
  }
  return static_cast<uint16_t>(1u << index);
}

}  // namespace engine
