/*
 * Lets scripts and the bot act on the running level directly: spawn or kill units, move the hero,
 * pick rewards and check what the hero has. The commands reach the level through `Units` and
 * `Hero`, which fail with a readable message when there is no level in play or no living hero.
 * Helpers that other test code needs are declared in the header, and the commands below are mostly
 * thin wrappers round them. Commands that wait have to ask `IsLevelInPlay` first, because a
 * failure would end their wait.
 */
#include "support/Battlefield.h"

#include "app/level/LevelExtensions.h"
#include "app/units/BuildingConfigs.h"
#include "app/units/MonsterConfigs.h"
#include "app/units/PetConfigs.h"
#include "app/units/UnitConfigService.h"
#include "ingame/buildings/BuildingSpots.h"
#include "ingame/combat/DamageData.h"
#include "ingame/hero/HeroController.h"
#include "ingame/orbs/OrbRotationController.h"
#include "ingame/runes/RuneCarryController.h"
#include "ingame/units/UnitService.h"
#include "ingame/wave_rewards/WaveRewardService.h"
#include "support/Command.h"
#include "support/Inspection.h"

namespace playtest {
namespace {

using namespace ingame;

bool IsLevelInPlay() { return app::InGameServiceField<UnitService>().IsInitialized(); }

/// The level's units; a command that needs them before the level has set them up fails, rather than asking the
/// service before it has started.
UnitService& Units() {
  if (!IsLevelInPlay()) throw Failure("No level is in play");
  return *app::InGameServiceField<UnitService>();
}

// The reference is good only while this hero lives, so commands fetch it anew instead of keeping
// it.
HeroController& Hero() {
  HeroController* hero = Units().TryGetHero();
  if (!hero) throw Failure("There is no living hero");
  return *hero;
}

}  // namespace

const app::UnitConfig& UnitConfigOf(std::string_view unitId) {
  const app::UnitConfig* config = app::AppServiceField<app::UnitConfigService>()->TryGetUnitConfigById(unitId);
  if (!config) throw Failure("There is no unit \"{}\"", unitId);
  return *config;
}

UnitController& SpawnMonster(const app::UnitConfig& config, Vec2 position) {
  // Casting to a reference throws `std::bad_cast` when the config is not a monster's, so a wrong
  // id cannot go unnoticed.
  const auto& monster = dynamic_cast<const app::BaseMonsterConfig&>(config);
  // This monster belongs to no wave that would have prepared it, so that is done here, before the
  // spawn.
  Units().PrepareMonsters(monster, 0);
  return *Units().SpawnMonster(monster, position);
}

BuildingSpotController& SpotOf(std::string_view unitId) {
  for (BuildingSpotController* spot : Units().AllActiveBuildingSpots()) {
    if (spot->BuildingToBuildConfig()->UnitId() == unitId) return *spot;
  }
  throw Failure("No spot offers \"{}\"", unitId);
}

int KillAll(std::string_view categoryId) {
  UnitList found;
  Units().GetActiveUnitsWithCategoryId(categoryId, found);
  // Units that are already dead may still be listed. Without this they would be struck again and
  // counted.
  std::erase_if(found, [](const UnitController* unit) { return !unit->IsAlive(); });
  // Walks a list of its own, so units that leave the service's lists as they die do not disturb
  // the loop.
  for (UnitController* unit : found) unit->TakeDamage({1'000'000, false, nullptr});
  return static_cast<int>(found.size());
}

void TakeOfferedReward(Harness& game) {
  constexpr std::string_view Card = "Reward Window/reward-card";
  if (!app::InGameServiceField<WaveRewardService>()->IsOfferScreenActive()) return;
  // A card can be visible before it takes presses. Nothing happens then, and the caller is
  // expected to try again on a later frame.
  if (const GameObject* card = FindVisible(Card); card && TakesPress(*card)) game.Tap(Card);
}

PLAY_COMMAND("kill-all CATEGORY", "strikes the Hero, the TownHouse or every Monster dead") {
  KillAll(arguments.Word());
}

PLAY_COMMAND("slay-until NAME [SECONDS]", "kills monsters as they come and takes rewards until the object is visible") {
  const std::string name = arguments.Word();
  // This condition also does the work: each time it is asked, it kills and collects. It looks for
  // the object first, so that nothing more is struck once the goal is in view.
  const auto isThere = [&] {
    if (FindVisible(name)) return true;
    // Once the level has ended, its result and the meta game come without the level's units.
    const bool isPlaying = app::LevelExtensions::LastStartedLevelState() == app::LevelState::Playing;
    // Both checks are needed. `KillAll` goes through `Units`, whose failure would end the command
    // while the object is still to come.
    if (!isPlaying || !IsLevelInPlay()) return false;
    KillAll("Monster");
    TakeOfferedReward(game);
    return false;
  };
  if (!game.WaitFor(isThere, arguments.NumberOr(600.f))) throw Failure("{}", ExplainAbsence(name));
}

PLAY_COMMAND("goto-spot UNIT", "puts the hero on the first spot that offers this unit id") {
  // The hero is set down there at once and does not walk, so nothing on the way can stop him.
  Hero().GetTransform().SetPosition(SpotOf(arguments.Word()).Position());
}

PLAY_COMMAND("add-companion UNIT", "gives the hero the pet or the second attack of this unit id") {
  const app::UnitConfig& config = UnitConfigOf(arguments.Word());
  // A pet is tried first. Whatever is neither a pet nor a second attack makes the reference cast
  // on the next line throw.
  if (const auto* pet = dynamic_cast<const app::BasePetConfig*>(&config)) return Units().SpawnPet(*pet);
  Units().SpawnHingedCombatUnit(dynamic_cast<const app::HingedCombatUnitConfig&>(config), Hero());
}

PLAY_COMMAND("goto-unit UNIT", "puts the hero beside the first unit of this id that is in play") {
  const std::string id = arguments.Word();
  const auto units = Units().GetActiveUnitsWithId(id);
  if (units.empty()) throw Failure("No \"{}\" is in play", id);
  // Half a unit below, so that the hero does not stand right on top of it.
  Hero().GetTransform().SetPosition(units.front()->Position() + Vec2(0.f, -0.5f));
}

PLAY_COMMAND("take-reward NAME", "picks the wave reward of that name, such as ice-rune") {
  const std::string name = arguments.Word();
  for (const WaveRewardConfig* reward : app::InGameServiceField<WaveRewardService>()->AllWaveRewards()) {
    // Returns at the first match, so the failure after the loop means that no name was equal to
    // the one asked for.
    if (reward->Name() == name) return reward->Pick(true);
  }
  throw Failure("No wave reward is called {}", name);
}

PLAY_COMMAND("take-every-reward", "picks each of the game's wave rewards once") {
  for (const WaveRewardConfig* reward : app::InGameServiceField<WaveRewardService>()->AllWaveRewards()) {
    reward->Pick(true);
  }
}

PLAY_COMMAND("expect-plain-hero", "fails if the hero has a ring, a rune, a second attack or a pet") {
  const HeroController& hero = Hero();
  if (hero.GetComponentInChildren<OrbRotationController>()) throw Failure("The hero has a ring");
  if (hero.RuneCarryController()->CarriedRune()) throw Failure("The hero carries a rune");
  if (!hero.AttachedHingedCombatUnits().empty()) throw Failure("The hero has a second attack");
  // A pet is a unit of its own and not a part of the hero, so it is looked for among all units in
  // play.
  if (Units().TryGetAnyUnitByCategoryId("Pet")) throw Failure("The hero has a pet");
}

PLAY_COMMAND("until-unit UNIT [SECONDS]", "waits until a unit of this id is in play") {
  const std::string id = arguments.Word();
  // The level is checked before its units, so the wait may begin while the level is still loading.
  if (!game.WaitFor([&] { return IsLevelInPlay() && !Units().GetActiveUnitsWithId(id).empty(); },
                    arguments.NumberOr(Harness::DefaultPatience))) {
    throw Failure("No \"{}\" came into play", id);
  }
}

PLAY_COMMAND("expect-extra-health UNIT on|off", "checks whether the unit in play has more health than was authored") {
  const std::string id = arguments.Word();
  const auto units = Units().GetActiveUnitsWithId(id);
  if (units.empty()) throw Failure("No \"{}\" is in play", id);

  // Taken from the unit itself rather than looked up by id, so what counts is the health this unit
  // really has.
  const app::UnitConfig& config = units.front()->Config();
  // With 100 authored and 120 at most, the extra is 20 and "on" holds. Zero or less counts as
  // "off".
  const int extra = config.MaxHealth() - config.BaseHealth();
  if ((extra > 0) != arguments.Switch()) throw Failure("It has {} extra health", extra);
}

}  // namespace playtest
