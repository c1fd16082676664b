#pragma once

#include "sdk/Prelude.h"

namespace sdk {

/// The base of the SDK's configuration assets, which lie in `config/sdk`.
class BaseSdkConfig : public Asset {};

namespace ConfigLoader {

/// The asset behind an address: "TimeConfig" is `config/sdk/time-config`.
std::string PathOf(std::string_view address);

/// Each configuration that the code loads is declared as opened by its path, so that content-check loads it too.
template <class T>
inline const bool Opened = (Assets::OpensByPath(PathOf(TypeName<T>()), typeid(T), &::engine::detail::IsA<T>), true);

/// A configuration's address is its class name. Throws ContentError.
template <class T>
T& Load() {
  static_cast<void>(Opened<T>);
  return Assets::Load<T>(PathOf(TypeName<T>()));
}

}  // namespace ConfigLoader
}  // namespace sdk
