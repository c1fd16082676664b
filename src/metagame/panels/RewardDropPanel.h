#pragma once

#include "app/level/LevelExtensions.h"
#include "metagame/panels/CurrencyPanels.h"

namespace metagame {

/// Shows how much of its currency the last level dropped.
template <class T>
class RewardDropCurrencyEntityController : public BaseCurrencyEntityController<T> {
  std::optional<int> TryGetCurrencyAmount() override {
    int sum = 0;
    for (const RewardDropData& drop : LevelExtensions::GetGainedRewards(this->WalletId()))
      sum = SaturatingAdd(sum, drop.Amount);
    return sum > 0 ? std::optional(sum) : std::nullopt;
  }
};

/// A slot for each of the last level's drops that have one tag.
class RewardDropPanel : public IdEntityPanel {
 protected:
  virtual std::string RewardTag() const = 0;

 private:
  void SetIds() override {
    ids.clear();
    for (const RewardDropData& drop : LevelExtensions::GetGainedRewards({}, RewardTag())) ids.push_back(drop.Id);
  }
};

}  // namespace metagame
