#pragma once

#include <cstdint>
#include <vector>

#include "engine/physics/Collider.h"

namespace engine {

/// Remembers which colliders touch from one step to the next, and tells their objects what changed.
///
/// A step reports its exits, then its enters in the order in which they happened along the step, then a stay for all
/// that touches. Ties go by the order in which the colliders were enabled. Every enter is followed by one exit.
class Contacts {
 public:
  /// One spell of a collider being enabled: enabled anew, it has a new serial number and so new contacts.
  struct Party {
    Ref<Collider> collider;
    uint32_t serial = 0;
  };

  /// Notes a touch of this step. `first` has the lower serial number; `time` is the fraction of the step gone by.
  void Add(Party first, Party second, float time) { _found.push_back({first, second, time}); }

  /// Compares the touches noted since the last call with those before, and calls the hooks.
  void Dispatch();

  /// Reports the collider's exits at once, since it will not be there in the next step.
  void EndAllOf(const Collider& collider);

 private:
  struct Contact {
    Party first;
    Party second;
    float time = 0.f;
    bool entered = false;

    uint64_t Key() const { return uint64_t{first.serial} << 32 | second.serial; }
  };

  void CarryOver();
  static void Enter(Contact& contact);
  static void Stay(const Contact& contact);
  static void Exit(Contact& contact);

  std::vector<Contact> _found;
  std::vector<Contact> _touching;  // Sorted by key.
  std::vector<Contact> _ended;
  std::vector<Contact*> _begun;
};

}  // namespace engine
