#pragma once

#include "sdk/Prelude.h"

namespace sdk {

/// The base of the SDK's configuration assets, which lie in `config/sdk`.
class BaseSdkConfig : public Asset {};

namespace ConfigLoader {

/// The asset behind an address: "TimeConfig" is `config/sdk/time-config`.
std::string PathOf(std::string_view address);

/// A configuration's address is its class name unless another is given. Throws ContentError.
template <class T>
T& Load(std::string_view address = TypeName<T>()) {
  return Assets::Load<T>(PathOf(address));
}

}  // namespace ConfigLoader
}  // namespace sdk
