// Whole frames of the real game, without drawing: a crowd marches on the town house through the fire of 30 towers.

#include "app/units/BuildingConfigs.h"
#include "ingame/buildings/TownHouseController.h"
#include "ingame/units/UnitService.h"
#include "support/Battlefield.h"
#include "support/LevelCommands.h"
#include "support/Testing.h"

namespace ingame {
namespace {

constexpr int FieldLevel = 3;
constexpr int TowerCount = 30;
constexpr int FrameCount = 600;

/// A process boots the game once.
playtest::Harness& Game() {
  static auto* game = [] {
    Assets::MountDefault();
    auto* booted = new playtest::Harness;
    booted->Boot({.content = {"tests/fixtures/battle"}});
    playtest::SkipFirstSession(*booted);
    return booted;
  }();
  return *game;
}

/// It neither dies nor wins, so that the crowd keeps its size.
const UnitConfig& TirelessGoblin() {
  static const auto& config = test::MakeAsset<UnitConfig>(R"({
    "extends": "config/units/monsters/melee/goblin", "unitId": "Tireless Goblin", "health": {"maxHealth": 10000000},
    "attack": {"damage": 0}, "targetSelectionLogic": "config/combat/targets/town-house"})");
  return config;
}

void Battle(benchmark::State& state) {
  playtest::Harness& game = Game();
  playtest::StartLevel(game, GameModeId::Main, FieldLevel);

  const InGameServiceField<UnitService> units;
  const Vec2 center = units->TryGetTownHouse()->Position();
  const std::array towers{"Varnel Tower 3", "Cannon Tower 2", "Crossbow Tower 2"};
  for (int i = 0; i < TowerCount; ++i) {
    const auto& tower = dynamic_cast<const BuildingConfig&>(playtest::UnitConfigOf(towers[i % towers.size()]));
    units->Build(tower, center + Rotated({i % 2 ? 5.5f : 8.f, 0.f}, 360.f * static_cast<float>(i) / TowerCount));
  }
  for (int i = 0; i < state.range(); ++i) {
    playtest::SpawnMonster(TirelessGoblin(),
                           center + Rotated({Random::Range(9.f, 13.f), 0.f}, Random::Range(0.f, 360.f)));
  }
  game.Wait(1.f);

  for (auto _ : state) game.Step();
  playtest::SkipFirstSession(game);
}
BENCHMARK(Battle)->Arg(250)->Arg(500)->Arg(1000)->Unit(benchmark::kMillisecond)->Iterations(FrameCount);

}  // namespace
}  // namespace ingame
