#pragma once

#include "app/gain_tiles/GainTileData.h"
#include "app/reward_drops/RewardDropData.h"
#include "app/wallet/Currencies.h"

namespace app {

/// One line of what a level can pay.
class IRewardDropInstruction : public Object {
 public:
  int Amount() const { return amount; }
  bool DropOnlyOnce() const { return dropOnce; }
  virtual bool IsRepeating() const { return false; }
  /// The waves as written, so that a check can blame the file that wrote them.
  virtual const int& MinWave() const = 0;
  virtual const int& MaxWave() const { return MinWave(); }

  /// Its records, as they are before the multipliers and the rules.
  virtual RewardDrops CreateDrops(int totalWaveCount) const = 0;

  /// How it is announced before the level is played.
  virtual GainTileData ToGainTileData() const = 0;

 protected:
  explicit IRewardDropInstruction(int defaultAmount) : amount(defaultAmount) {}

 private:
  bool dropOnce = false;
  int amount;

  FIELDS(dropOnce, Within(amount, 0, MaxAmount))
};

using RewardDropInstructions = std::vector<std::shared_ptr<IRewardDropInstruction>>;

namespace GainTileExtensions {

inline GainTileData ToGainTileData(const IRewardDropInstruction& instruction) { return instruction.ToGainTileData(); }
GainTileData ToGainTileData(const RewardDropData& drop);

/// Ordered by their kind of tile.
std::vector<GainTileData> ToGainTileData(const RewardDrops& drops);

}  // namespace GainTileExtensions
}  // namespace app
