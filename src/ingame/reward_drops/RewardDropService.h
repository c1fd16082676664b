#pragma once

#include "app/ids/Names.h"
#include "app/level/GameModeBase.h"
#include "app/reward_drops/RewardDropInstruction.h"
#include "app/services/BaseService.h"
#include "app/units/Aspects.h"
#include "ingame/reward_drops/SubtractiveRandom.h"

namespace ingame {

/// Shapes drops. All rules draw from the level's one generator, so their order and their number of draws matter.
class RewardDropRule : public Asset {
 public:
  /// At the start of each level's generation.
  virtual void Setup(SubtractiveRandom&) {}
  virtual void ApplyRuleToDrop(const IRewardDropInstruction& instruction, SubtractiveRandom& random,
                               RewardDropData& drop) = 0;
};

/// Adds to what the drops pay in one currency: 0.5 pays half as much again.
struct CurrencyMultiplier {
  CurrencyName walletId;
  float multiplierToAdd = 0.f;

  FIELDS(Required(walletId), Within(multiplierToAdd, app::MinShare, app::MaxShare))
};

/// Decides all that a level pays when it starts, from one seed that the unfinished-level save keeps, and grants the
/// drops of the completed waves when it ends.
class RewardDropService final : public BaseService, public IInGameService, public IReachedInMode {
 public:
  void GenerateRewardDrops();
  RewardDrops GenerateDrops(int seed, const RewardDropInstructions& instructions, int totalWaveCount) const;
  void GainRewards();

  int CurrentSeed() const { return _currentSeed; }
  const RewardDrops& GeneratedDrops() const { return _generatedDrops; }

  /// What the waves that have ended will pay.
  const RewardDrops& GainedRewards() const { return _rewardsToGain; }
  void FillGainedRewardsList(int waveNr) { AddWaveNrRewardToBuffer(waveNr, _rewardsToGain); }
  void AddWaveNrRewardToBuffer(int waveNr, RewardDrops& buffer) const;

  /// -1, with an error, for a wave without coins.
  int GetCoinRewardAmount(int waveNr) const;

  /// Multipliers count only if they come before the drops are generated.
  void AddCurrencyMultiplier(CurrencyMultiplier multiplier) { _currencyMultiplier.push_back(std::move(multiplier)); }
  float GetCurrencyMultiplier(std::string_view walletId) const;
  void AddItemDropMultiplicator(float amount) { _itemDropMultiplicator += amount; }
  float GetItemDropChanceMultiplicator() const { return _itemDropMultiplicator; }

  void TryDebugLog(std::string_view tag, std::string_view id) const;

 private:
  void Dispose() override;
  void Check() const override { CheckReachedInMode(*this); }
  GameModeId ReachedModeId() const override { return GameModeId::Main; }
  void CheckReach(const GameModeBase& mode) const override {
    RefusePastLastLevel(mode, firstLevelIndexToDrop, "firstLevelIndexToDrop");
  }
  void ApplyMultiplier(RewardDropData& drop) const;

  std::optional<int> debugOverrideSeed;
  std::vector<RewardDropRule*> dropRules;
  bool enableConsoleDebugger = true;
  int firstLevelIndexToDrop = 0;  ///< Nothing drops until the main mode has come this far.

  int _currentSeed = 0;
  RewardDrops _generatedDrops;
  RewardDrops _rewardsToGain;
  std::vector<CurrencyMultiplier> _currencyMultiplier;
  float _itemDropMultiplicator = 1.f;

  FIELDS_WITH(BaseService, debugOverrideSeed, dropRules, enableConsoleDebugger, firstLevelIndexToDrop)
};

}  // namespace ingame
