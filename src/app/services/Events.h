#pragma once

#include <string>

namespace app {

/// Every service of a context has completed its start.
struct AllServicesReadyEvent {
  std::string ContextTypeName;
};

}  // namespace app
