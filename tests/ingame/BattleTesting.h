/*
 * Boots the game with the battle fixtures, skips the first session, starts a main-mode level and
 * keeps hold of its hero. The helpers build on that hero and on the unit service, so they need a
 * running level.
 */
#pragma once

#include <gtest/gtest.h>

#include "ingame/hero/HeroController.h"
#include "ingame/state_machines/StateMachine.h"
#include "ingame/state_machines/UnitStateController.h"
#include "ingame/units/UnitHealthController.h"
#include "ingame/units/UnitService.h"
#include "support/Battlefield.h"
#include "support/LevelCommands.h"

namespace ingame {

/// The real game in a level to which no wave comes.
class BattleTest : public testing::Test {
 protected:
  void SetUp() override {
    game.Boot({.content = {"tests/fixtures/battle"}});
    playtest::SkipFirstSession(game);
    playtest::StartLevel(game, GameModeId::Main, 0);
    hero = units->TryGetHero();
  }

  UnitController& SpawnNearHero(std::string_view unitId, Vec2 offset) {
    return playtest::SpawnMonster(playtest::UnitConfigOf(unitId), hero->Position() + offset);
  }

  static void Kill(UnitController& unit) { unit.TakeDamage({1'000'000, false, nullptr}); }

  static LayeredStateMachine& MachineOf(const UnitController& unit) {
    // The cast is to a reference, so a unit on another kind of state machine throws std::bad_cast
    // instead of giving null.
    return dynamic_cast<LayeredStateMachine&>(*unit.GetComponent<UnitStateController>()->StateMachine());
  }

  static std::string StateOf(const UnitController& unit) {
    const BaseState* state = MachineOf(unit).CurrentState();
    return state ? state->StateName() : "";
  }

  bool Reaches(const UnitController& unit, std::string_view state) {
    return game.WaitFor([&] { return StateOf(unit) == state; });
  }

  playtest::Harness game;
  InGameServiceField<UnitService> units;
  // Belongs to the level started last: a test that starts another must fetch the hero again.
  Ref<HeroController> hero;
};

}  // namespace ingame
