#include "app/ids/UnitIds.h"
#include "app/units/UnitConfigService.h"
#include "engine/assets/Documents.h"
#include "engine/core/Respelling.h"
#include "sdk/id/IdService.h"

namespace app {
namespace {

using namespace IdContainer::Unit;

// clang-format off
constexpr std::string_view AllUnitIds[] = {
    Ada, SecondAttackEarthshock, SecondAttackElectroRico, SecondAttackHammer, SecondAttackMeteor,
    SecondAttackStormofBlades, SecondAttackThorns, SecondAttackTrippleShot, VarnelDemonBursterrandom,
    VarnelDemonBurster, VarnelDemontesingshortdistance, VarnelDemonweak, VarnelDemonwitharrow, VarnelDemonworld3,
    VarnelDemonworld4closedistance, VarnelDemonworld4, VarnelDemon, Boar1, Boarworld3, Boarworld4,
    BombShooterWorld1slowburst, BombShooterWorld1test, BombShooterWorld3, BombShooterWorld4, Bosswelt1big,
    Bosswelt2big, Bosswelt3big, Boss1small3erlaser, Boss10big3mitorbs, Boss4smallspikes, Boss6smallthrower3,
    Boss7orbsmelee, Boss7orbsshooter, BossEventlv10smallthrower, BossEvent11targetingburst, BossEvent3smallfire,
    BossEvent5thrower2threebigareabombs, BossEvent8targeting, BossEvent9big3projectiles, BossEventminirandomoffset,
    Bossminion1smallthrower, Bossminion2randomoffset10, Bossminion2randomoffset20, Bossminion2randomoffset30,
    Bossminion3Laser10, Bossminion3Laser20, BushQuadrubleShooter1, BushShooter1, BushTrippleShooter,
    BushweakShooter2, DemonWorld3, DemonWorld4fiveshot, DogeMeleestill, DogeMelee, DogeRedMeleelater, DogeRedMelee,
    DragonWorld3, EventDemonWorld3, EventDragonWorld3, EventFastshooter, EventFlyingSwordsSmall, EventGiant1,
    EventGoblinMeleeslow, EventGoblinMeleeweak1, EventLaserFir, EventLaserSkelet, EventMeleewithorb,
    EventMushroom8shooterslow, EventPeperoniShooter, EventSpiderJumperbigslow, EventSpiderJumpersmall,
    EventStoneGiantJumping1, EventStoneGiantJumpingorbs, EventStoneShooter3er, EventStoneShooterdorns,
    EventStoneShooter, EventwalkingTrippler, Eventwalkingslow5, ExampleFlyingMonsterConfig, FlyingSwordsBig,
    FlyingSwordsSmall, FrogMeleeWorld4, FrogMelee, FrogBigWorld3Melee, GiantBigWorld3, GiantBigWorld4,
    GiantFlyingLv1, Giantdummy, Giantorb, Giantred, Giantslowheroattacker, Giantweaktut, Giantwolrd3, Giantwolrd4,
    Giant, Goatshooterbigshotstronger, Goatshooterbigshot, GoatGiantMeleeboss, GoatGiantMelee, GoblinFlyingLv1,
    GoblinMeleeLeader, GoblinMeleeWorld2, GoblinMeleeWorld3, GoblinMeleeWorld4, GoblinMeleemoma,
    GoblinMeleenoattack, GoblinMeleeslow2, GoblinMeleeslow, GoblinMeleetutorial, GoblinMeleeweaktutorial,
    GoblinMeleeweak, GoblinMelee, GoblinLeaderMeleeWorld2, GoblinLeaderMeleeWorld3, GoblinLeaderMeleeWorld4,
    GorillaMelee, GreenGoblinwHatMeleetut, GreenGoblinwHatMelee, GreenGoblinwMagicStickShooter,
    GreenGoblinwSwordandShieldMelee, KrokoMeleefast, LaserFirpazi, LaserFir, LaserSkelet, MegaDemonBoss1,
    MegaDemonBoss2stronger, MegaDemonBoss2, MegaDemonpepper, MegaDemon, MushroomQuadrubleShooterWorld3,
    MushroomShooterworld4, MushroomShooter, MushroomWorld2Shooter, MushroomweakShooter, PeperoniShooter, ShortDemon,
    SpiderJumperbig, SpiderJumpermini, SpiderJumpersmall, StoneGiantJumping, StoneShooterworld4, StoneShooter,
    TestDummyVarnelDemonStatic, TestDummyGoblinStatic, TestDummyGoblin, EventBombShooterWorld3, Nightmareboss,
    Pepervarneldummy, TutorialBossminirandomoffset1, WalkingsuperslowTrippler, TownHouse, WoodMill1, WoodMill2,
    WoodMill3, RoadBlocker, AntiAirTower1, AntiAirTower2, AntiAirTower3, VarnelTower1, VarnelTower2, VarnelTower3,
    VarnelTower4, VarnelTower5, CannonTower1, CannonTower2, CannonTower3, CannonTower4, CrossbowTower1,
    CrossbowTower2, CrossbowTower3, MagicTower1, MagicTower2, MagicTower3, MegaTower, TrapFire, TrapIce, TrapPoison,
    BatPet, CrowPet, GhostPet, GlacierHawkPet, HornetPet, OwlPet, PhoenixPet, Bear, Goat, WolfPetloyal,
    FrogMeleestronger, MegaDemonweakforintro, DemonFlyingadaattacker, MegaDemonwelt4, Boarworld4tank,
    SpiderJumperbigLv2, EventVarnelDemonBurster, GoblinMeleetutorialleader, GoblinLeaderMeleeWorld2tutorial,
    GoblinMeleetutorial2, VarnelDemonworld5, Boar5, Giant5, GoblinMelee5, GoblinMeleeLeader5, Bjorn, Chipp, Crumbz,
    Fayla, Kitty, Lizzo, Magmo, Stompy, Walther, GoblinMeleemomastronger, Bossminion4Fire, Frogbossworld4};
// clang-format on

std::vector<std::string> CodeUnitIds() { return {std::begin(AllUnitIds), std::end(AllUnitIds)}; }

/// Where the id configuration lists each unit id that the code asks for.
std::map<std::string, std::string, std::less<>> PlacesOfCodeUnitIds() {
  IdConfig& idConfig = Assets::Load<IdConfig>("config/sdk/id-config");
  const IdContext* code = idConfig.TryGetContext("Unit");
  if (!code) return {};
  const JsonPlace* list = PlaceOfValue(&code->IdList());
  const std::string listAt = list ? Documents::Describe(*list) : idConfig.Path() + ".json: idList";
  std::map<std::string, std::string, std::less<>> places;
  for (const std::string& id : code->IdList()) places.try_emplace(id, fmt::format("{}.{}", listAt, places.size()));
  return places;
}

/// Every unit config, by its id.
std::map<std::string_view, std::vector<const UnitConfig*>> ConfigsById() {
  std::map<std::string_view, std::vector<const UnitConfig*>> configs;
  for (const UnitConfig* config : Assets::LoadAll<UnitConfig>("config/units"))
    configs[config->UnitId()].push_back(config);
  return configs;
}

/// Whether two configs write one id in two places: the names' check tells that at the one to blame, with the ids that
/// the code asks for and it leaves without a config.
bool IsAUnitIdGivenTwice(const std::map<std::string_view, std::vector<const UnitConfig*>>& configs) {
  return std::ranges::any_of(configs, [](const auto& entry) {
    const auto& found = entry.second;
    return std::ranges::any_of(found, [&](const UnitConfig* config) {
      return PlaceOfValue(&config->UnitId()) != PlaceOfValue(&found.front()->UnitId());
    });
  });
}

/// The config that gives another spelling of an id, of case or blanks, or none: the names' check tells that at the
/// slip.
const UnitConfig* RespeltConfig(const std::map<std::string_view, std::vector<const UnitConfig*>>& configs,
                                std::string_view id) {
  const auto respelt = std::ranges::find_if(
      configs, [&](const auto& entry) { return !entry.second.empty() && AreRespellings(entry.first, id); });
  return respelt == configs.end() ? nullptr : respelt->second.front();
}

/// The config whose id the code does not know, near one that the code asks for and no config gives, is most likely
/// that one misspelt: by each id that the code asks for and no config gives in any spelling, that config, or none.
std::map<std::string_view, const UnitConfig*> MisspeltConfigs(
    const std::map<std::string_view, std::vector<const UnitConfig*>>& configs) {
  std::vector<std::string> strays;
  for (const auto& [id, found] : configs) {
    if (!found.empty() && std::ranges::find(AllUnitIds, id) == std::end(AllUnitIds)) strays.emplace_back(id);
  }
  std::map<std::string_view, const UnitConfig*> misspelt;
  for (const std::string_view id : AllUnitIds) {
    if (configs.contains(id) && !configs.at(id).empty()) continue;
    if (RespeltConfig(configs, id)) continue;
    const std::vector<std::string> nearest = Nearest(id, strays);
    misspelt[id] = nearest.empty() ? nullptr : configs.at(nearest.front()).front();
  }
  return misspelt;
}

void CheckEveryUnitIdHasOneConfig() {
  Assets::Load<IdConfig>("config/sdk/id-config").RequireContext("Unit", "the units whose ids it spells");
  std::map<std::string_view, std::vector<const UnitConfig*>> configs = ConfigsById();
  if (IsAUnitIdGivenTwice(configs)) return;
  const std::map<std::string_view, const UnitConfig*> misspeltConfigs = MisspeltConfigs(configs);
  const std::map<std::string, std::string, std::less<>> places = PlacesOfCodeUnitIds();

  std::vector<std::string> misspelt;
  std::vector<std::string> faults;
  for (const std::string_view id : AllUnitIds) {
    const std::vector<const UnitConfig*>& found = configs[id];
    if (const auto stray = misspeltConfigs.find(id); stray != misspeltConfigs.end()) {
      if (!stray->second) {
        faults.push_back(fmt::format("\"{}\" has none", id));
      } else {
        const auto place = places.find(id);
        misspelt.push_back(
            fmt::format("{}: unitId: \"{}\" is no unit id that the game knows, and \"{}\", which the code{} "
                        "for, has no config",
                        Assets::OriginOf(*stray->second), stray->second->UnitId(), id,
                        place == places.end() ? " asks" : fmt::format(" and {} ask", place->second)));
      }
    }
    if (found.size() > 1) {
      faults.push_back(fmt::format("\"{}\" is given by {}", id,
                                   fmt::join(found | std::views::transform(&UnitConfig::Path), " and ")));
    }
  }
  const bool blamesAConfig = !misspelt.empty();
  if (!faults.empty())
    misspelt.push_back(fmt::format("A unit id needs exactly one config: {}", fmt::join(faults, "; ")));
  if (misspelt.empty()) return;
  // A message that blames a config begins with its file.
  const std::string message = fmt::format("{}", fmt::join(misspelt, "; "));
  if (blamesAConfig) throw LocatedError(message);
  throw ContentError(message);
}

}  // namespace

REGISTER_CONTENT_CHECK(CheckEveryUnitIdHasOneConfig);

void UnitConfigService::Check() const {
  // The code spells these, so that of two spellings the one it asks for is not the slip.
  Names::NoteVocabulary(UnitKind::What, &CodeUnitIds);
  const std::map<std::string_view, std::vector<const UnitConfig*>> configs = ConfigsById();
  const bool isAnyGivenTwice = IsAUnitIdGivenTwice(configs);
  // A hero is known by its unit's id: one misspelt, or respelt in case or blanks, is told at that id alone, not also
  // as a hero that nothing asks for, or one that no hero offer sells.
  if (!isAnyGivenTwice) {
    std::map<std::string_view, const UnitConfig*> slips = MisspeltConfigs(configs);
    for (const std::string_view id : AllUnitIds) {
      if (const UnitConfig* respelt = configs.contains(id) ? nullptr : RespeltConfig(configs, id)) slips[id] = respelt;
    }
    for (const auto& [id, stray] : slips) {
      if (!stray) continue;
      Names::NoteMisspelt(HeroKind::What, stray->UnitId(), std::string(id));
      Names::NoteMisspelt(HeroOfferKind::What, stray->UnitId(), std::string(id));
    }
  }
  const std::map<std::string, std::string, std::less<>> places = PlacesOfCodeUnitIds();
  for (const std::string_view id : AllUnitIds) {
    // One that no config gives in any spelling is told by the check above, unless an id given twice has left it
    // without its config.
    if (!configs.contains(id) && !RespeltConfig(configs, id) && !isAnyGivenTwice) continue;
    const auto place = places.find(id);
    Names::Note(UnitKind::What, &UnitKind::Known, std::string(id),
                place != places.end() ? place->second : std::string("the game"));
  }
}

}  // namespace app
