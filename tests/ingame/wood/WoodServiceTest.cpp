/*
 * Checks that dropped wood keeps to a wave's limit, and that a piece raises the amount once, when
 * it is collected, and not when it falls or merely flies.
 */
#include "app/level/Waves.h"
#include "ingame/BattleTesting.h"
#include "ingame/waves/Events.h"
#include "ingame/wood/WoodService.h"

namespace ingame {
namespace {

class Wood : public BattleTest {
 protected:
  InGameServiceField<WoodService> wood;
};

TEST_F(Wood, MonstersDropWithinTheBudgetAndPiecesCountOnArrival) {
  wood->SetResourceAmount(0);
  wood->Drop(5, hero->Position(), true);

  Wave wave;
  wave.hasWaveWoodIncomeLimit = true;
  wave.waveWoodIncomeLimit = 10;
  wood->HandleWaveStart({.CurrentWave = &wave});
  // The wave asks for 18 on top of the 5 dropped before it, yet 10 arrive in the end, which is the
  // wave's limit.
  for (int income : {8, 5, 5}) wood->Drop(income, hero->Position(), true);
  game.Wait(2.f);
  // Two seconds on the ground have added nothing, as collecting has not been started yet.
  EXPECT_EQ(wood->CurrentResourceAmount(), 0);

  wood->StartAutoCollectingResources();
  game.Wait(4.f);
  EXPECT_EQ(wood->CurrentResourceAmount(), 10);
}

TEST_F(Wood, APieceThatArrivesBeforeItsTurnDoesNotCountAgain) {
  wood->SetResourceAmount(0);
  wood->StartAutoCollectingResources();
  const auto pile = std::make_shared<DropList::element_type>();
  // Each piece is given the pile that it is also stored in.
  for (int i = 0; i < 3; ++i) pile->emplace_back(wood->DropOneWoodAtPosition(hero->Position(), pile));
  wood->CollectWoodsFromGround(pile);
  game.Wait(3.f);
  EXPECT_EQ(wood->CurrentResourceAmount(), 3);

  wood->FlyResourceToTarget(hero->GetTransform(), 5);
  game.Wait(3.f);
  EXPECT_EQ(wood->CurrentResourceAmount(), 3);
}

}  // namespace
}  // namespace ingame
