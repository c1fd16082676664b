#include "engine/core/Object.h"

#include <stdexcept>
#include <vector>

#include "engine/core/Names.h"

namespace engine {
namespace {

/// Slot 0 stays unused, so that a default Handle names nothing.
struct Slots {
  std::uint32_t next = 1;
  std::vector<std::uint32_t> vacant;
  std::vector<Object*> retired;
};

/// Never destroyed: static objects come and go before and after main.
Slots& GetSlots() {
  static auto* slots = new Slots;
  return *slots;
}

}  // namespace

std::uint32_t detail::generations[MaxObjects];

void detail::ThrowNullRef(const std::type_info& pointerType) {
  throw std::logic_error("Followed a null " + TypeName(pointerType));
}

Object::Object() {
  Slots& slots = GetSlots();
  if (!slots.vacant.empty()) {
    _handle.slot = slots.vacant.back();
    slots.vacant.pop_back();
  } else if (slots.next < detail::MaxObjects) {
    _handle.slot = slots.next++;
  } else {
    throw std::length_error("Too many objects");
  }
  _handle.generation = detail::generations[_handle.slot];
}

Object::~Object() {
  Retire();
  GetSlots().vacant.push_back(_handle.slot);
}

void Object::Retire() {
  if (!IsDestroyed()) ++detail::generations[_handle.slot];
}

std::size_t Object::LiveCount() { return GetSlots().next - 1 - GetSlots().vacant.size(); }

void FreeAtFrameEnd(Object* object) {
  object->Retire();
  GetSlots().retired.push_back(object);
}

void FreeRetiredObjects() {
  // A destructor may retire further objects.
  while (!GetSlots().retired.empty()) {
    for (Object* object : std::exchange(GetSlots().retired, {})) delete object;
  }
}

}  // namespace engine
