/*
 * PhysicsWorld calls PlanMove, may shorten _move to what the solids allow, then calls
 * CarryOutMove; Smooth runs between steps and shifts only the drawing.
 */
#include "engine/physics/RigidBody.h"

#include "engine/physics/PhysicsWorld.h"
#include "engine/scene/GameObject.h"

namespace engine {

REGISTER_TYPE(RigidBody);

void RigidBody::OnEnable() { PhysicsWorld::Instance().Add(*this); }

void RigidBody::OnDisable() {
  PhysicsWorld::Instance().Remove(*this);
  _velocity = Vec2(0.f);
  _move = Vec2(0.f);
  _target.reset();
  GetTransform().SetDrawOffset(Vec2(0.f));
}

void RigidBody::PlanMove(float seconds) {
  _move = _target ? *_target - GetTransform().Position() : _velocity * seconds;
  _target.reset();
}

void RigidBody::CarryOutMove() {
  Transform& transform = GetTransform();
  if (_move != Vec2(0.f)) {
    transform.SetPosition(transform.Position() + _move);
  }
  // Noted even without a move, so that a jump stops smoothing only until the next step.
  _arrivedAt = transform.Position();
}

void RigidBody::Smooth(float stepFraction) {
  Transform& transform = GetTransform();
  const bool hasJumped = transform.Position() != _arrivedAt;
  // Drawing trails the real position: after a move of 2, a fraction of 0.25 gives an offset of
  // -1.5.
  transform.SetDrawOffset(hasJumped ? Vec2(0.f) : _move * (stepFraction - 1.f));
}

}  // namespace engine
