/*
 * Wraps a Box2D world in which moving solids are dynamic bodies and the rest static ones. The
 * caller sets positions and velocities, steps the world, and reads back where the bodies ended up.
 */
#include "engine/physics/SolidWorld.h"

#include <box2d/box2d.h>

#include <cmath>

namespace engine {
namespace {

constexpr int VelocityIterations = 8;
constexpr int PositionIterations = 3;

b2Vec2 ToBox2D(Vec2 vector) { return {vector.x, vector.y}; }

void AddFixture(b2Body& body, const Shape& shape, LayerFilter filter) {
  b2FixtureDef fixture;
  // The fixture definition holds only a pointer to its shape, so both shapes must live until
  // CreateFixture has copied one.
  b2CircleShape circle;
  b2PolygonShape box;
  if (shape.IsCircle()) {
    circle.m_p = ToBox2D(shape.center);
    circle.m_radius = shape.radius;
    fixture.shape = &circle;
  } else {
    // A box may have one side of zero, which would make a polygon without area.
    const Vec2 halfSize = glm::max(shape.halfSize, b2_linearSlop);
    box.SetAsBox(halfSize.x, halfSize.y, ToBox2D(shape.center), std::atan2(shape.right.y, shape.right.x));
    fixture.shape = &box;
  }
  fixture.friction = 0.f;
  fixture.filter.categoryBits = filter.layer;
  fixture.filter.maskBits = filter.meets;
  body.CreateFixture(&fixture);
}

}  // namespace

SolidWorld::Body::Body(SolidWorld& world, Vec2 position, std::span<const Shape> shapes, LayerFilter filter,
                       bool moves) {
  b2BodyDef definition;
  definition.type = moves ? b2_dynamicBody : b2_staticBody;
  definition.position = ToBox2D(position);
  // The object's turn is already in the shapes, so the body's own angle stays 0.
  definition.fixedRotation = true;
  definition.allowSleep = false;
  _body = world._world->CreateBody(&definition);
  for (const Shape& shape : shapes) {
    AddFixture(*_body, shape, filter);
  }
  // Equal masses make two moving bodies that press on each other give way equally.
  if (moves) {
    // The shapes have no density, and contacts would not move a body without mass.
    const b2MassData mass{.mass = 1.f, .center = {0.f, 0.f}, .I = 0.f};
    _body->SetMassData(&mass);
  }
}

// The body reaches its world through Box2D, so it must be destroyed before its SolidWorld.
// PhysicsWorld sees to this by declaring _solids ahead of _entries.
SolidWorld::Body::~Body() { _body->GetWorld()->DestroyBody(_body); }

Vec2 SolidWorld::Body::Position() const { return {_body->GetPosition().x, _body->GetPosition().y}; }

void SolidWorld::Body::SetPosition(Vec2 position) {
  // SetTransform makes Box2D place the fixtures in its broad phase again, which a resting body can
  // spare.
  if (position != Position()) {
    _body->SetTransform(ToBox2D(position), 0.f);
  }
}

void SolidWorld::Body::SetVelocity(Vec2 velocity) { _body->SetLinearVelocity(ToBox2D(velocity)); }

// Without gravity, bodies move only by the velocity they are given and by pushes from contacts.
SolidWorld::SolidWorld() : _world(std::make_unique<b2World>(b2Vec2(0.f, 0.f))) {}

// Defined here because the unique_ptr needs the complete b2World to delete it.
SolidWorld::~SolidWorld() = default;

void SolidWorld::Step(float seconds) { _world->Step(seconds, VelocityIterations, PositionIterations); }

}  // namespace engine
