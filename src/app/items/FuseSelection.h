#pragma once

#include "sdk/Prelude.h"

namespace app {

/// How many equal items make one of the next rarity.
inline constexpr int FuseItemCount = 3;

/// The items chosen for a fusion, in slots. A new one takes the slot vacated last, so the others keep their places.
class FuseSelection {
 public:
  std::vector<std::string> Items() const;
  int Count() const { return static_cast<int>(_slots.size() - _vacated.size()); }
  void Add(const std::string& guid);
  bool Remove(const std::string& guid);

 private:
  std::vector<std::optional<std::string>> _slots;
  std::vector<int> _vacated;
};

}  // namespace app
