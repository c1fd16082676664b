#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/physics/BroadPhase.h"
#include "engine/physics/Contacts.h"
#include "engine/physics/RigidBody.h"
#include "engine/physics/SolidWorld.h"

namespace engine {

/// Every enabled collider and rigid body, and the fixed step that moves them and finds their contacts. It reads the
/// transforms anew in each step, so it does not matter what moved them. The game uses Collider, RigidBody and Physics.
class PhysicsWorld {
 public:
  static PhysicsWorld& Instance();

  void Add(Collider& collider);
  void Remove(Collider& collider);
  void EndContactsOf(const Collider& collider) { _contacts.EndAllOf(collider); }
  void Add(RigidBody& body) { _bodies.push_back(&body); }
  void Remove(RigidBody& body) { std::erase(_bodies, &body); }

  /// 0 while the collider is disabled.
  uint32_t SerialOf(const Collider& collider) const { return collider._slot < 0 ? 0 : _entries[collider._slot].serial; }
  std::vector<Collider*> CollidersOn(const std::vector<std::string>& layers);

  void Step(float seconds);
  void Smooth(float stepFraction);

 private:
  /// What Box2D holds for a solid collider, and what that was built from.
  struct Solid {
    std::unique_ptr<SolidWorld::Body> body;
    std::vector<Shape> shapes;
    bool moves = false;
  };

  struct Entry {
    Collider* collider = nullptr;  // Null from its removal until the next step.
    uint32_t serial = 0;
    LayerFilter filter;
    Ref<RigidBody> body;
    Solid solid;

    // As of the latest step.
    Shape shape;
    Vec2 move{0.f};
    bool isTrigger = false;
    bool hasPieces = false;
  };

  void DropRemoved();
  void MoveBodies(float seconds);
  void PlaceSolid(Entry& entry, float seconds);
  void FindContacts();
  static std::optional<float> FirstTouch(const Entry& first, const Entry& second);
  uint16_t MaskOf(const std::vector<std::string>& layers);
  uint16_t BitOf(const std::string& layer);

  SolidWorld _solids;
  std::vector<Entry> _entries;  // By serial number.
  std::vector<RigidBody*> _bodies;
  std::vector<std::string> _layers;
  BroadPhase _broadPhase;
  Contacts _contacts;
  uint32_t _lastSerial = 0;
};

}  // namespace engine
