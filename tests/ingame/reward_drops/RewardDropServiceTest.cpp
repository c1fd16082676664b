/*
 * Checks which rewards a level drops and when its coins are paid out. The drops are generated
 * straight from a seed and the level's own instructions, while the payout is seen by fighting
 * through waves and ending the level. SetUp just boots the game, so each test starts its own
 * level.
 */
#include "app/level/LevelTesting.h"
#include "app/wallet/WalletExtensions.h"
#include "ingame/reward_drops/RewardDropService.h"

namespace ingame {
namespace {

/// On the game's own levels.
class RewardDropTest : public LevelTest {
 protected:
  void SetUp() override { game.Boot(); }

  // Waves count from 1, so a count of 2 adds up waves 1 and 2.
  int CoinsOfWaves(int count) const {
    int coins = 0;
    for (int wave = 1; wave <= count; ++wave) coins += drops->GetCoinRewardAmount(wave);
    return coins;
  }

  InGameServiceField<RewardDropService> drops;
};

TEST_F(RewardDropTest, TheSeedDecidesWhatDrops) {
  Start(GameModeId::Main, 2);
  const auto generate = [&](int seed) {
    return drops->GenerateDrops(seed, levels->LastStartedLevel()->itemDropInstructions, 5);
  };

  // Two seeds may happen to drop the same, so it is enough that one of them differs from seed 0.
  int differing = 0;
  for (const int seed : {1, 2, 3, 999'999, std::numeric_limits<int>::max()}) {
    EXPECT_EQ(generate(seed), generate(seed));
    differing += generate(seed) != generate(0);
    for (const RewardDropData& drop : generate(seed)) {
      EXPECT_TRUE(drop.Wave >= 1 && drop.Wave <= 5);
      // A drop of nothing may go without an id.
      EXPECT_TRUE(drop.Amount == 0 || !drop.Id.empty());
    }
  }
  EXPECT_GT(differing, 0);
}

TEST_F(RewardDropTest, ALostLevelPaysItsCompletedWavesOnce) {
  IGameMode& mode = Start(GameModeId::Main, 2);
  const int before = WalletExtensions::GetCurrencyAmount("Coins");
  const int earned = CoinsOfWaves(2);
  // When wave 3 starts, waves 1 and 2 are complete. No coins have arrived by then.
  for (const int wave : {1, 2, 3}) ASSERT_TRUE(FightUntil([&] { return game.EventCount("WaveStartedEvent") == wave; }));
  EXPECT_EQ(WalletExtensions::GetCurrencyAmount("Coins"), before);

  mode.LevelFail("HeroDied");
  // The level is already lost, so this second ending must not pay again. The unfinished third wave
  // earns nothing.
  mode.LevelWon();
  game.Wait(5.f);
  EXPECT_EQ(WalletExtensions::GetCurrencyAmount("Coins"), before + earned);
}

}  // namespace
}  // namespace ingame
