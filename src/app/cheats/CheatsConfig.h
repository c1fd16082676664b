#pragma once

#include "app/ids/Names.h"
#include "sdk/Prelude.h"

namespace ingame {
class WaveRewardConfig;
}

namespace app {

/// The developer's switches, and the starting values of the cheats' inputs. The console edits them in place.
class CheatsConfig final : public Asset {
 public:
  ItemTypeName itemId;
  int rarity = 0;
  std::string itemGuid;
  bool isShowAllRangedCirclesActive = false;
  int resourceAmount = 0;
  float slowMoTimeScale = 0.1f;
  float fastForwardTimeScale = 1.5f;
  bool instantBuildActive = false;
  int amount = 0;  ///< Of the health cheats.
  CurrencyName walletId;
  int walletAmount = 0;
  const ingame::WaveRewardConfig* waveRewardToForceShow = nullptr;

  FIELDS(itemId, rarity, itemGuid, isShowAllRangedCirclesActive, resourceAmount, slowMoTimeScale, fastForwardTimeScale,
         instantBuildActive, amount, walletId, walletAmount, waveRewardToForceShow)
};

}  // namespace app
