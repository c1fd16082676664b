/*
 * Keeps the chosen guids in slots: Remove empties a slot and records its index in _vacated, and
 * Add fills those before it grows _slots.
 */
#include "app/items/FuseSelection.h"

#include "sdk/extensions/Collections.h"

namespace app {

std::vector<std::string> FuseSelection::Items() const {
  std::vector<std::string> items;
  for (const auto& slot : _slots) {
    if (slot) items.push_back(*slot);
  }
  return items;
}

void FuseSelection::Add(const std::string& guid) {
  if (Contains(_slots, guid)) return;

  if (_vacated.empty()) {
    _slots.push_back(guid);
  } else {
    _slots[_vacated.back()] = guid;
    _vacated.pop_back();
  }
}

bool FuseSelection::Remove(const std::string& guid) {
  const int slot = IndexOf(_slots, guid);
  if (slot < 0) return false;

  _slots[slot].reset();
  _vacated.push_back(slot);
  // Once nothing is chosen, the emptied slots are dropped too, so the next Add starts again at
  // slot 0.
  if (Count() == 0) *this = {};
  return true;
}

}  // namespace app
