#pragma once

#include "sdk/tracking/TrackingService.h"

namespace app {

/// For events that can happen anywhere: the diamonds, the energy and the coins.
class AppTrackingContext final : public BaseTrackingContext {
 public:
  void AddContextParameters(ParamDictionary& parameters) override;
};

/// For events in a level: which one, how long it has run, its wave and the wood.
class InGameTrackingContext final : public SdkTrackingContext {
 public:
  void AddContextParameters(ParamDictionary& parameters) override;
};

/// For events between levels: how far the player has come.
class MetaGameTrackingContext final : public SdkTrackingContext {
 public:
  void AddContextParameters(ParamDictionary& parameters) override;
};

}  // namespace app
