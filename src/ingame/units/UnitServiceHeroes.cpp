// The unit service's side of the hero, the town house and pets.

#include "app/units/PetConfigs.h"
#include "ingame/buildings/TownHouseController.h"
#include "ingame/hero/HeroController.h"
#include "ingame/monsters/PetControllers.h"
#include "ingame/units/UnitService.h"
#include "sdk/logger/Logger.h"

namespace ingame {

HeroController* UnitService::TryGetHero() {
  if (_heroCache && _heroCache->IsAlive()) return _heroCache;

  // The cache keeps a dead hero, for the revive.
  for (UnitController* unit : _activeUnitsByFaction[Faction::Heroes].Entries()) {
    auto* hero = dynamic_cast<HeroController*>(unit);
    if (hero && hero->IsAlive()) return _heroCache = hero;
  }
  return nullptr;
}

TownHouseController* UnitService::TryGetTownHouse() {
  if (_townHouseCache && _townHouseCache->IsAlive()) return _townHouseCache;

  for (UnitController* unit : _activeUnitsByFaction[Faction::Heroes].Entries()) {
    if (auto* townHouse = dynamic_cast<TownHouseController*>(unit)) return _townHouseCache = townHouse;
  }
  return _townHouseCache = nullptr;
}

void UnitService::SpawnPet(const BasePetConfig& petConfig) {
  if (!dynamic_cast<PetController*>(petConfig.Template())) {
    return Logger::LogError(this,
                            fmt::format("Pet controller was not found on the template of {}.", petConfig.UnitId()));
  }

  // A pet that comes with an item is spawned while the hero is still being made.
  const Vec2 home = TryGetHero() ? TryGetHero()->Position() : _heroStart;
  SpawnUnpooled(petConfig, home + Random::InsideUnitCircle() * petConfig.HeroFollowRange());
}

}  // namespace ingame
