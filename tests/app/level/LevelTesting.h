#pragma once

#include <gtest/gtest.h>

#include "app/level/LevelExtensions.h"
#include "ingame/units/UnitController.h"
#include "ingame/units/UnitService.h"
#include "ingame/waves/WaveService.h"
#include "support/Battlefield.h"
#include "support/LevelCommands.h"

namespace ingame {

using playtest::KillAll;

/// The real game with the small modes and levels of tests/fixtures/level.
class LevelTest : public testing::Test {
 protected:
  void SetUp() override {
    game.Boot({.content = {"tests/fixtures/level"}});
    playtest::SkipFirstSession(game);
  }

  IGameMode& Start(GameModeId modeId, int levelIndex) {
    playtest::StartLevel(game, modeId, levelIndex);
    return *LevelExtensions::LastStartedGameMode();
  }

  /// Kills each monster as it comes, until the condition holds.
  bool FightUntil(const std::function<bool()>& condition) {
    return game.WaitFor(
        [&] {
          kills += KillAll("Monster");
          playtest::TakeOfferedReward(game);
          return condition();
        },
        30.f);
  }

  playtest::Harness game;
  int kills = 0;
  AppServiceField<LevelService> levels;
  InGameServiceField<UnitService> units;
  InGameServiceField<WaveService> waves;
};

}  // namespace ingame
