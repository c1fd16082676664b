#pragma once

#include "sdk/Prelude.h"

namespace sdk {

/// A component of which the game has one.
template <class T, class Base = Component>
class SingletonComponent : public Base {
 public:
  /// The one created last or, when that is gone, the first in the loaded scenes. Null when there is none.
  static Ref<T> Instance() {
    if (!_instance) _instance = Scenes::FindComponent<T>();
    return _instance;
  }

 protected:
  void OnCreate() override {
    _instance = static_cast<T*>(this);
    Base::OnCreate();
  }

 private:
  // Only T can derive from it, so that the instance is always a T.
  SingletonComponent() = default;
  friend T;

  static inline Ref<T> _instance;
};

}  // namespace sdk
