/*
 * Grants drops as wallet requests or item events, and folds lists of them into summaries. One
 * summary takes the waves up to a number, the other a single wave, and both hand their matches to
 * the same merge.
 */
#include "app/reward_drops/RewardDropData.h"

#include "app/items/Events.h"
#include "app/wallet/WalletExtensions.h"

namespace app {

void RewardDropData::SetID(std::string id) {
  if (kind != Kind::FixedItem) Id = std::move(id);
}

void RewardDropData::GainReward() const {
  if (Id.empty()) return;
  if (IsCurrency()) {
    WalletExtensions::GainCurrencyRequest(Id, Amount);
  } else if (Amount > 0) {
    EventBus<GainItemEventRequest>::Raise({.itemAmount = {Id, RarityValue, Amount}});
  }
}

RewardDrops RewardBufferExtensions::SummarizeGainedRewards(const RewardDrops& drops, int waveNr,
                                                           const RewardFilter& filter) {
  RewardDrops summary;
  for (const RewardDropData& drop : drops) {
    // A filter field that is unset falls back to the drop's own value and so matches whatever it
    // is.
    const bool matches = filter.id.value_or(drop.Id) == drop.Id && filter.tag.value_or(drop.Tag) == drop.Tag;
    if (matches && drop.Wave <= waveNr && (filter.showOnlyOnce || drop.Amount >= 1)) {
      AddGainedRewardToBuffer(summary, drop);
    }
  }
  return summary;
}

void RewardBufferExtensions::AddGainedRewardToBuffer(RewardDrops& summary, const RewardDropData& newReward) {
  const auto same = std::ranges::find_if(
      summary, [&](const RewardDropData& entry) { return entry.Id == newReward.Id && entry.Tag == newReward.Tag; });
  // Amounts 3 and 2 of one currency id and tag become one entry of 5, which keeps the first one's
  // wave. An item is appended even when its id and tag are already there.
  if (newReward.IsCurrency() && same != summary.end()) {
    same->Amount = SaturatingAdd(same->Amount, newReward.Amount);
  } else {
    summary.push_back(newReward);
  }
}

void RewardBufferExtensions::AddGainedRewardToBuffer(const RewardDrops& drops, int waveNumber, RewardDrops& summary) {
  for (const RewardDropData& drop : drops) {
    if (drop.Wave == waveNumber && drop.Amount > 0) AddGainedRewardToBuffer(summary, drop);
  }
}

}  // namespace app
