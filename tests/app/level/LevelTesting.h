#pragma once

#include <gtest/gtest.h>

#include "app/level/GameModeBase.h"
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

/// On the game's own levels.
class OwnLevelTest : public LevelTest {
 protected:
  void SetUp() override { game.Boot(); }

  /// Starts every shipped level in turn, and calls `check` in each.
  void OnEveryLevel(const std::function<void()>& check) {
    for (const GameModeId mode : {GameModeId::Main, GameModeId::Events}) {
      const int count = static_cast<int>(Start(mode, 0).Levels().size());
      for (int index = 0; index < count; ++index) {
        SCOPED_TRACE(fmt::format("{} {}", EnumName(mode), index));
        Start(mode, index);
        check();
      }
    }
  }
};

}  // namespace ingame
