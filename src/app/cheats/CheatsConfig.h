#pragma once

#include "app/ids/Names.h"
#include "app/level/Waves.h"
#include "app/units/Patches.h"
#include "app/wallet/Currencies.h"
#include "sdk/Prelude.h"

namespace ingame {
class WaveRewardConfig;
}

namespace app {

/// The developer's switches, and the starting values of the cheats' inputs. The console edits them in place. The
/// amounts are what the cheats set, give or take: of wood, of health and of a currency.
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

  FIELDS(itemId, rarity, itemGuid, isShowAllRangedCirclesActive, Within(resourceAmount, 0, MaxWood), slowMoTimeScale,
         fastForwardTimeScale, instantBuildActive, Within(amount, 0, MaxUnitHealth), walletId,
         Within(walletAmount, 0, MaxAmount), waveRewardToForceShow)
};

}  // namespace app
