#pragma once

#include "app/energy/Events.h"
#include "app/services/BaseService.h"
#include "app/wallet/Currencies.h"
#include "app/wallet/Events.h"
#include "sdk/timer/Timer.h"

namespace app {

/// Refills the wallet's energy up to a cap, one for each period of the trusted clock, also while the game is closed.
/// The cap does not limit energy that is bought or won, but a level's start must not ask for more.
class EnergyService final : public BaseService, public IAppService {
 public:
  int EnergyCount() const;
  int MaxEnergyCap() const { return maxEnergyCap; }
  int AdWatchEnergyRewardCount() const { return adWatchEnergyRewardCount; }
  const CurrencyAmounts& GetMoreEnergyCost() const { return getMoreEnergyCost; }
  const CurrencyAmounts& GetMoreEnergyReward() const { return getMoreEnergyReward; }

  /// Fires once a second while energy regenerates.
  Signal<>& OnEnergyGenerateSecond() { return _leftTimeCheckTimer->OnSecondPassed; }

  /// 0 while nothing regenerates.
  int NextEnergyGenerateSeconds() const;

  /// The local time at which the player will have that much; nothing when that is now.
  std::optional<DateTime> TryGetTargetCountReachTime(int targetCount) const;

  /// The reward for a video: it flies into the counter, and the top window closes.
  void EarnEnergyCurrency(int amount);

 private:
  void Initialize() override;
  void Dispose() override;
  void Check() const override;
  void HandleCurrencyChange(const CurrencyChangedEvent& event);
  void StartEnergyGeneration();
  void TryGenerateEnergy();
  void StoreStartTime(DateTime startTime);
  void DeleteStartTime();
  double ElapsedSeconds() const;
  bool IsFull() const { return EnergyCount() >= maxEnergyCap; }

  int maxEnergyCap = 15;
  float regenerateSeconds = 900.f;
  CurrencyAmounts getMoreEnergyCost;
  CurrencyAmounts getMoreEnergyReward;
  int adWatchEnergyRewardCount = 0;
  StopwatchTimer::Ptr _leftTimeCheckTimer;
  DateTime _generateStartTime;

  FIELDS_WITH(BaseService, Within(maxEnergyCap, 1, 1000000), Within(regenerateSeconds, 1, 86400),
              Required(getMoreEnergyCost), Required(getMoreEnergyReward), adWatchEnergyRewardCount)
};

}  // namespace app
