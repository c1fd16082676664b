// Whole frames of the real game, without drawing: a crowd marches on the town house through the fire of 30 towers.
// In `Battle` it never thins; in `Kills` it falls and is made up again, and in `BareKills` no quest or achievement
// hears of it.

#include "app/objectives/AppObjectiveService.h"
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

/// The mortal kind falls to the towers within seconds, and is put back at once, so that every frame has its kills.
const UnitConfig& MortalGoblin() {
  static const auto& config = test::MakeAsset<UnitConfig>(R"({
    "extends": "config/units/monsters/melee/goblin", "unitId": "Mortal Goblin", "health": {"maxHealth": 30},
    "attack": {"damage": 0}, "targetSelectionLogic": "config/combat/targets/town-house"})");
  return config;
}

Vec2 SomewhereOnTheRing(Vec2 center) {
  return center + Rotated({Random::Range(9.f, 13.f), 0.f}, Random::Range(0.f, 360.f));
}

/// Starts the level, builds the towers round the town house and puts the crowd on a ring about it. Gives its centre.
Vec2 SetUpField(playtest::Harness& game, const UnitConfig& monster, int crowd) {
  playtest::StartLevel(game, GameModeId::Main, FieldLevel);
  const InGameServiceField<UnitService> units;
  const Vec2 center = units->TryGetTownHouse()->Position();
  const std::array towers{"Varnel Tower 3", "Cannon Tower 2", "Crossbow Tower 2"};
  for (int i = 0; i < TowerCount; ++i) {
    const auto& tower = dynamic_cast<const BuildingConfig&>(playtest::UnitConfigOf(towers[i % towers.size()]));
    units->Build(tower, center + Rotated({i % 2 ? 5.5f : 8.f, 0.f}, 360.f * static_cast<float>(i) / TowerCount));
  }
  for (int i = 0; i < crowd; ++i) playtest::SpawnMonster(monster, SomewhereOnTheRing(center));
  game.Wait(1.f);
  return center;
}

void Battle(benchmark::State& state) {
  playtest::Harness& game = Game();
  SetUpField(game, TirelessGoblin(), static_cast<int>(state.range()));
  for (auto _ : state) game.Step();
  playtest::SkipFirstSession(game);
}
BENCHMARK(Battle)->Arg(250)->Arg(500)->Arg(1000)->Unit(benchmark::kMillisecond)->Iterations(FrameCount);

/// Each frame tops the crowd up again; the kills are counted where the quests and achievements are listening, or not.
void RunKills(benchmark::State& state, bool areObjectivesListening) {
  playtest::Harness& game = Game();
  const int crowd = static_cast<int>(state.range());
  const Vec2 center = SetUpField(game, MortalGoblin(), crowd);
  const auto& groups = AppServiceField<AppObjectiveService>()->ObjectiveGroupConfigs();
  if (!areObjectivesListening) {
    for (IObjectiveGroup* group : groups) group->Dispose();
  }

  const InGameServiceField<UnitService> units;
  UnitList alive;
  int kills = 0;
  for (auto _ : state) {
    game.Step();
    units->GetAliveUnitsWithFaction(Faction::Monsters, alive);
    for (auto missing = crowd - std::ssize(alive); missing > 0; --missing, ++kills) {
      playtest::SpawnMonster(MortalGoblin(), SomewhereOnTheRing(center));
    }
  }
  state.counters["kills"] = benchmark::Counter(kills, benchmark::Counter::kAvgIterations);

  if (!areObjectivesListening) {
    for (IObjectiveGroup* group : groups) group->Initialize(nullptr, nullptr);
  }
  playtest::SkipFirstSession(game);
}

void Kills(benchmark::State& state) { RunKills(state, true); }
void BareKills(benchmark::State& state) { RunKills(state, false); }
BENCHMARK(Kills)->Arg(250)->Arg(500)->Unit(benchmark::kMillisecond)->Iterations(FrameCount);
BENCHMARK(BareKills)->Arg(250)->Arg(500)->Unit(benchmark::kMillisecond)->Iterations(FrameCount);

}  // namespace
}  // namespace ingame
