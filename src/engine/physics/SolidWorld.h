#pragma once

#include <memory>
#include <span>

#include "engine/physics/BroadPhase.h"
#include "engine/physics/Shape.h"

class b2Body;
class b2World;

namespace engine {

/// Box2D's part of the physics: it keeps moving solids out of other solids, with no friction, bounce or spin.
class SolidWorld {
 public:
  /// One rigid piece. It leaves the world when it is destroyed.
  class Body {
   public:
    /// The shapes are placed relative to the position. A body that does not move by itself is never pushed either.
    Body(SolidWorld& world, Vec2 position, std::span<const Shape> shapes, LayerFilter filter, bool moves);
    Body(const Body&) = delete;
    Body& operator=(const Body&) = delete;
    ~Body();

    Vec2 Position() const;
    void SetPosition(Vec2 position);
    void SetVelocity(Vec2 velocity);

   private:
    b2Body* _body;
  };

  SolidWorld();
  ~SolidWorld();

  void Step(float seconds);

 private:
  std::unique_ptr<b2World> _world;
};

}  // namespace engine
