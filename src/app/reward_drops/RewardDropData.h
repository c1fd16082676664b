#pragma once

#include "sdk/events/EventBus.h"

namespace app {

/// One thing that a level pays: earned at the end of its wave, and granted at the end of the level.
struct RewardDropData {
  /// The rules fill in what a random drop is, and leave a fixed item's type and rarity alone.
  enum class Kind { FixedCurrency, RandomCurrency, FixedItem, RandomItem };

  bool IsCurrency() const { return kind == Kind::FixedCurrency || kind == Kind::RandomCurrency; }
  bool IsItem() const { return !IsCurrency(); }
  void SetID(std::string id);

  /// One for which the rules found nothing to give is skipped.
  void GainReward() const;

  bool operator==(const RewardDropData&) const = default;

  Kind kind = Kind::FixedCurrency;
  std::string Id;  ///< A wallet id, or an item type's id.
  int Amount = 0;
  int Wave = 0;
  std::string Tag;
  int RarityValue = 0;
};

using IRewardDropData = RewardDropData;
using RewardDrops = std::vector<RewardDropData>;

/// A level has ended, and these are about to be granted.
struct GainedIngameRewardsEvent {
  RewardDrops Rewards;
};

/// Which drops a panel shows: by id, by tag, or both.
struct RewardFilter {
  std::optional<std::string> id;
  std::optional<std::string> tag;

  /// Also takes drops of amount 0: those that pay only once, and have.
  bool showOnlyOnce = false;
};

/// Summaries of drops. In a summary, currencies of one id and tag are one entry; items never merge.
namespace RewardBufferExtensions {

/// Of the waves up to `waveNr`.
RewardDrops SummarizeGainedRewards(const RewardDrops& drops, int waveNr, const RewardFilter& filter = {});

void AddGainedRewardToBuffer(RewardDrops& summary, const RewardDropData& newReward);

/// Adds what exactly that wave pays.
void AddGainedRewardToBuffer(const RewardDrops& drops, int waveNumber, RewardDrops& summary);

}  // namespace RewardBufferExtensions
}  // namespace app
