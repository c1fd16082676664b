/*
 * Turns the contacts found by a step into trigger hooks. CarryOver compares them with those
 * touching before, and Dispatch then tells the exits, the enters and the stays, in that order. The
 * entered flag ties these together: it is raised by Enter, carried from step to step and lowered
 * by Exit, so a contact whose enter was never told gets neither stay nor exit.
 */
#include "engine/physics/Contacts.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/scene/GameObject.h"

namespace engine {
namespace {

using Hook = void (Component::*)(Collider&);

void Tell(Collider& collider, Hook hook, Collider& other) {
  const auto& components = collider.GetGameObject().Components();
  for (size_t index = 0; index < components.size(); ++index) {  // A hook may add components.
    Component& component = *components[index];
    // Asked anew for each component, since a hook that ran before may have changed the answer.
    if (component.IsLive()) {
      Log::Guard("a trigger hook", [&] { (component.*hook)(other); });
    }
  }
}

/// Whether the collider has stayed enabled since the step found the contact.
bool IsPresent(const Contacts::Party& party) {
  return party.collider && PhysicsWorld::Instance().SerialOf(*party.collider) == party.serial;
}

}  // namespace

void Contacts::Dispatch() {
  CarryOver();
  for (Contact& contact : _ended) {
    Exit(contact);
  }
  _ended.clear();
  for (Contact* contact : _begun) {
    Enter(*contact);
  }
  for (const Contact& contact : _touching) {
    Stay(contact);
  }
}

void Contacts::EndAllOf(const Collider& collider) {
  // Contacts stay in their lists with the flag lowered, because a hook may lead here while
  // Dispatch is walking over them.
  for (std::vector<Contact>* contacts : {&_ended, &_touching}) {
    for (Contact& contact : *contacts) {
      if (contact.first.collider == &collider || contact.second.collider == &collider) {
        Exit(contact);
      }
    }
  }
}

void Contacts::CarryOver() {
  std::ranges::sort(_found, {}, &Contact::Key);
  _begun.clear();
  auto before = _touching.begin();
  for (Contact& contact : _found) {
    // Both lists are in key order, _touching from the sort of the step before. With 1, 3 and 7
    // touching and 3 and 4 found, 1 ends, 3 keeps its flag, 4 begins, and 7 ends after the loop.
    while (before != _touching.end() && before->Key() < contact.Key()) {
      _ended.push_back(*before++);
    }
    if (before != _touching.end() && before->Key() == contact.Key()) {
      contact.entered = before->entered;
      ++before;
    } else {
      _begun.push_back(&contact);
    }
  }
  _ended.insert(_ended.end(), before, _touching.end());
  // Enters are told by time; the stable sort leaves contacts of equal time in key order.
  std::ranges::stable_sort(_begun, {}, &Contact::time);
  // Swapping vectors leaves their elements where they are, so the pointers in _begun now lead into
  // _touching. A copy would break them when _found is cleared.
  _touching.swap(_found);
  _found.clear();
}

/// Both sides hear of it even when the first to hear is put away by it, as a shot is by its hit.
void Contacts::Enter(Contact& contact) {
  if (IsPresent(contact.first) && IsPresent(contact.second)) {
    contact.entered = true;
    Collider& first = *contact.first.collider;
    Collider& second = *contact.second.collider;
    Tell(first, &Component::OnTriggerEnter, second);
    // If the first hook has ended the contact through EndAllOf, the flag is down and the second
    // side is not told of an enter after its exit.
    if (contact.entered) {
      Tell(second, &Component::OnTriggerEnter, first);
    }
  }
}

void Contacts::Stay(const Contact& contact) {
  const auto isTouching = [&] { return contact.entered && IsPresent(contact.first) && IsPresent(contact.second); };
  if (isTouching()) {
    Tell(*contact.first.collider, &Component::OnTriggerStay, *contact.second.collider);
  }
  // Asked again, since the first side's hook may have disabled either collider.
  if (isTouching()) {
    Tell(*contact.second.collider, &Component::OnTriggerStay, *contact.first.collider);
  }
}

void Contacts::Exit(Contact& contact) {
  Collider* first = contact.first.collider.Get();
  Collider* second = contact.second.collider.Get();
  // The flag falls before anyone is told, so a hook that ends the same contact again causes no
  // second exit.
  if (std::exchange(contact.entered, false) && first && second) {
    Tell(*first, &Component::OnTriggerExit, *second);
    Tell(*second, &Component::OnTriggerExit, *first);
  }
}

}  // namespace engine
