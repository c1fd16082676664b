/*
 * Works out a level's rewards from a seed and later pays them. GenerateRewardDrops picks the seed,
 * runs each instruction's drops through the rules and keeps the result; the wave queries read from
 * that list, and GainRewards sums up its completed waves, announces them and grants them. The
 * rules share one generator, so what a saved seed yields depends on the instructions and rules
 * keeping their order.
 */
#include "ingame/reward_drops/RewardDropService.h"

#include "app/ids/ValueContainers.h"
#include "app/level/LevelConfig.h"
#include "app/level/LevelDataService.h"
#include "app/level/LevelExtensions.h"
#include "ingame/waves/WaveService.h"
#include "sdk/logger/Logger.h"

namespace ingame {

REGISTER_TYPE(RewardDropService);

void RewardDropService::Dispose() {
  _currentSeed = 0;
  _generatedDrops.clear();
  _rewardsToGain.clear();
  _currencyMultiplier.clear();
  _itemDropMultiplicator = 1.f;
}

void RewardDropService::GenerateRewardDrops() {
  constexpr int SeedCount = 1'000'000;
  // Returning here generates nothing, so after Dispose the list stays empty and GainRewards has
  // nothing to sum up.
  if (LevelExtensions::GetProgressIndex(GameModeId::Main) < firstLevelIndexToDrop) return;

  const auto save = AppServiceField<LevelDataService>()->TryLoadStartingState();
  if (save && debugOverrideSeed) {
    Logger::LogWarning(this,
                       "Override reward drop seed was not used because another level was loaded with an already saved "
                       "seed. Override seed was ignored!");
  }
  // A saved seed wins over the debug one, since a resumed level has to draw the same numbers as
  // before.
  _currentSeed = save ? save->rewardDropSeed : debugOverrideSeed.value_or(Random::Range(0, SeedCount));

  const Level* level = AppServiceField<LevelService>()->LastStartedLevel();
  if (!level) return Logger::LogError(this, "Can't get drop instructions! Reward drops were not initialized");
  _generatedDrops = GenerateDrops(_currentSeed, level->itemDropInstructions, level->levelConfig->TotalWaveCount());

  // The saved wave is played again.
  if (save) _rewardsToGain = RewardBufferExtensions::SummarizeGainedRewards(_generatedDrops, save->waveNumber - 1);
}

RewardDrops RewardDropService::GenerateDrops(int seed, const RewardDropInstructions& instructions,
                                             int totalWaveCount) const {
  SubtractiveRandom random(seed);
  for (RewardDropRule* rule : dropRules) rule->Setup(random);

  RewardDrops drops;
  for (const auto& instruction : instructions) {
    for (RewardDropData& drop : instruction->CreateDrops(totalWaveCount)) {
      // A fixed currency is multiplied before the rules, a random one after them, because the
      // rules set the id and amount that its product needs.
      if (drop.kind == RewardDropData::Kind::FixedCurrency) ApplyMultiplier(drop);
      for (RewardDropRule* rule : dropRules) rule->ApplyRuleToDrop(*instruction, random, drop);
      if (drop.kind == RewardDropData::Kind::RandomCurrency) ApplyMultiplier(drop);

      // With nothing to give it must not show as a reward either.
      if (drop.Id.empty()) drop.Amount = 0;
      drops.push_back(std::move(drop));
    }
  }
  return drops;
}

void RewardDropService::ApplyMultiplier(RewardDropData& drop) const {
  // Rounded to one decimal place, then cut off: 11.99 is 12, but 4.5 is 4.
  const float product = GetCurrencyMultiplier(drop.Id) * static_cast<float>(drop.Amount);
  drop.Amount = TruncateToInt(std::round(product * 10.f) / 10.f);
}

// Entries for one currency add up rather than compound: 0.5 and 0.25 make 1.75, so an amount of 4
// becomes 7. Without an entry the factor is 1.
float RewardDropService::GetCurrencyMultiplier(std::string_view walletId) const {
  float multiplier = 1.f;
  for (const CurrencyMultiplier& entry : _currencyMultiplier) {
    if (entry.walletId == walletId) multiplier += entry.multiplierToAdd;
  }
  return multiplier;
}

void RewardDropService::GainRewards() {
  const int completedWaves = InGameServiceField<WaveService>()->CompletedWaveCount();
  // Summed afresh from the completed wave count, so it doesn't matter what FillGainedRewardsList
  // has added. The event is raised before anything is granted.
  _rewardsToGain = RewardBufferExtensions::SummarizeGainedRewards(_generatedDrops, completedWaves);
  EventBus<GainedIngameRewardsEvent>::Raise({_rewardsToGain});
  for (const RewardDropData& reward : _rewardsToGain) reward.GainReward();
}

void RewardDropService::AddWaveNrRewardToBuffer(int waveNr, RewardDrops& buffer) const {
  RewardBufferExtensions::AddGainedRewardToBuffer(_generatedDrops, waveNr, buffer);
}

int RewardDropService::GetCoinRewardAmount(int waveNr) const {
  for (const RewardDropData& drop : _generatedDrops) {
    if (drop.Tag == RewardTag::WaveCoins && drop.Wave == waveNr) return drop.Amount;
  }
  const IGameMode* mode = LevelExtensions::LastStartedGameMode();
  // With no mode, or with mode None, the missing coins are not reported, though the result is
  // still -1.
  if (mode && mode->GetGameModeId() != GameModeId::None) {
    Logger::LogError(this, fmt::format("A coin reward was not found for wave {}", waveNr));
  }
  return -1;
}

void RewardDropService::TryDebugLog(std::string_view tag, std::string_view id) const {
  Logger::ConditionalLog(this, enableConsoleDebugger, tag, id);
}

}  // namespace ingame
