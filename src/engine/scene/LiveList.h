#pragma once

#include <algorithm>
#include <vector>

#include "engine/core/Log.h"

namespace engine {

/// The live components of one kind, for a module that serves them in a phase of its own. They join in OnEnable and
/// leave in OnDisable, also while the list is being walked; one that joins then waits for the next walk.
template <class T>
class LiveList {
 public:
  void Add(T& component) { _components.push_back(&component); }
  void Remove(T& component) { std::ranges::replace(_components, &component, nullptr); }

  /// An exception that escapes `visit` is logged as having happened in `what`.
  void ForEach(const char* what, auto visit) {
    std::erase(_components, nullptr);
    for (std::size_t i = 0, count = _components.size(); i < count; ++i) {
      if (T* component = _components[i]) Log::Guard(what, [&] { visit(*component); });
    }
  }

 private:
  std::vector<T*> _components;
};

}  // namespace engine
