#pragma once

#include "sdk/Prelude.h"

namespace metagame {

/// A piece of the meta game's work that takes its turn among others.
struct MetagameTask {
  enum class Layer { Default, Tutorial };
  enum class OrderInLayer { Normal, Before, After };

  /// Lower goes first. Only the default layer has an order; another throws.
  int GetOrdering() const;
  std::string GetDebugString() const;

  Layer layer = Layer::Default;
  OrderInLayer orderInLayer = OrderInLayer::Normal;
  std::function<Task<>()> action;
  bool blockInput = false;
  std::string source;
};

}  // namespace metagame
