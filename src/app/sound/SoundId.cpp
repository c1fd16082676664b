#include "app/sound/SoundId.h"

#include <map>

#include "app/ids/IdContainer.h"
#include "app/sound/SoundService.h"
#include "engine/assets/Documents.h"
#include "engine/core/Respelling.h"
#include "sdk/id/IdService.h"

namespace app {

std::vector<std::string> SoundKind::Known() {
  std::vector<std::string> ids;
  for (const SoundService* service : Assets::LoadAll<SoundService>("config/services/app")) {
    for (const std::string& id : service->SoundIds()) ids.push_back(id);
  }
  return ids;
}

std::vector<std::string> SoundKind::Vocabulary() {
  using namespace IdContainer::Sound;
  return {HeroProjectileHit,
          HeroProjectileShoot,
          AOETowerShoot,
          VarnelTowerShoot,
          CannonTowerShoot,
          BuildingBuild,
          BuildingBuildSuccess,
          CoinDrop,
          CoinCollectStart,
          VisibleCountdownStarted,
          CountdownDrum,
          WaveRewardPicked,
          TownHouseDestroy,
          TownHouseDamage,
          HeroWalk,
          HeroDeath,
          HeroTakeDamage,
          GlobalButtonClick,
          WaveStart,
          DefaultLevelBackgroundMusic,
          WaveRewardShow,
          PoisonDebuff,
          IceDebuff,
          FireSpell,
          MetaGameWindowChange,
          ThrowerHitDetonation1,
          DeamonShoot,
          FireSpellBig01,
          SpiderLanding01,
          MetaItemUpgrade,
          MetaBuildingUpgrade,
          MetaGameMusic,
          GenericDieSoundEnemies,
          HeroApplyRune,
          SecondAttackMeteor,
          SecondAttackHammer,
          SecondAttackelectricBlast,
          ItemDetailsEquip,
          GainReward,
          ObjectivesClaimReward,
          DeckOverviewPlayButton,
          ApplyFuse,
          UnlockNewTower,
          BuyCoins,
          BuyDiamonds,
          OpenChest};
}

namespace {

/// The sounds that the code plays, as the id configuration lists them, each with the place of its entry there.
/// Checking, a list that is not named as the code asks for it is refused; else it lists nothing.
std::vector<std::pair<std::string, std::string>> SoundsThatTheCodePlays(bool isChecking = false) {
  IdConfig& idConfig = Assets::Load<IdConfig>("config/sdk/id-config");
  const IdContext* code =
      isChecking ? &idConfig.RequireContext("Sound", "the sounds that it plays") : idConfig.TryGetContext("Sound");
  if (!code) return {};
  const JsonPlace* list = PlaceOfValue(&code->IdList());
  const std::string listAt = list ? Documents::Describe(*list) : idConfig.Path() + ".json: idList";
  std::vector<std::pair<std::string, std::string>> sounds;
  for (const std::string& id : code->IdList()) sounds.emplace_back(id, fmt::format("{}.{}", listAt, sounds.size()));
  return sounds;
}

/// Whether a sound service has another spelling of an id, of case or blanks.
bool HasRespelling(const SoundService& service, const std::string& id) {
  return std::ranges::any_of(service.SoundIds(), [&](const std::string& own) { return AreRespellings(own, id); });
}

/// The code plays the sounds that the id configuration lists, as content plays those it names (which `SoundId`
/// checks where they are named): each must be one of the sound service's. One that the service spells only otherwise
/// is a name like any other, told at whichever spelling is the slip; one that it lacks, at its list.
void CheckSoundsThatTheCodePlays() {
  std::string faults;
  const std::vector<std::pair<std::string, std::string>> played = SoundsThatTheCodePlays(/*isChecking=*/true);
  for (SoundService* service : Assets::LoadAll<SoundService>("config/services/app")) {
    if (service->HasRepeatedId()) continue;  // told with the repeat
    for (const auto& [id, place] : played) {
      if (service->TryGetSoundSettings(id) || HasRespelling(*service, id)) continue;
      faults += fmt::format("{}{}.json: soundList: no sound has the id \"{}\", which the game plays ({} lists it)",
                            faults.empty() ? "" : "; ", service->Path(), id, place.substr(0, place.find(": ")));
    }
  }
  if (!faults.empty()) throw LocatedError(faults);
}

/// Each sound that fields name, with the first place where it is named for each way that the game plays it there.
std::map<std::string, std::map<SoundPlay, std::string>>& NotedPlays() {
  static std::map<std::string, std::map<SoundPlay, std::string>> plays;
  return plays;
}

/// The sounds that the code plays by ids of its own, as the calls to the sound service do: the meta game's music until
/// a level starts, and the rest once.
void NotePlaysOfTheCode() {
  using namespace IdContainer::Sound;
  SoundKind::NotePlay(MetaGameMusic, SoundPlay::AsMusic, "the meta game's code");
  for (const char* id : {GlobalButtonClick, PoisonDebuff, IceDebuff, HeroApplyRune, GenericDieSoundEnemies,
                         MetaItemUpgrade, MetaBuildingUpgrade}) {
    SoundKind::NotePlay(id, SoundPlay::Once, "the game's code");
  }
}

/// Where a sound's field is written, or else where it would be.
std::string PlaceOfSoundField(const SoundService& service, std::size_t index, const void* field, const char* name) {
  const JsonPlace* place = PlaceOfValue(field);
  return place ? Documents::Describe(*place)
               : fmt::format("{}: soundList.{}.{}", Assets::OriginOf(service), index, name);
}

/// A sound plays as the game plays it: a looping one that only plays that nothing stops would sound on through every
/// scene after, and the music slider governs the music channel alone, the effects slider the rest.
void CheckHowSoundsPlay() {
  NotePlaysOfTheCode();
  for (SoundService* service : Assets::LoadAll<SoundService>("config/services/app")) {
    for (std::size_t index = 0; index < service->SoundList().size(); ++index) {
      const PlaySoundSettings& sound = service->SoundList()[index];
      const auto noted = NotedPlays().find(sound.id);
      if (noted == NotedPlays().end()) continue;  // nothing plays it, so nothing tells how
      const std::map<SoundPlay, std::string>& plays = noted->second;
      const auto by = [&](SoundPlay play) { return plays.contains(play) ? plays.at(play) : std::string(); };
      if (sound.loop && by(SoundPlay::Once).size() && by(SoundPlay::UntilStopped).empty() &&
          by(SoundPlay::AsMusic).empty()) {
        throw LocatedError(PlaceOfSoundField(*service, index, &sound.loop, "loop"),
                           fmt::format("\"{}\" loops, but the game plays it only once and never stops it ({} names "
                                       "it), so it would sound on through every scene after; only music and a sound "
                                       "that the game stops, as an interactable's interactionSoundId, may loop",
                                       sound.id, by(SoundPlay::Once)));
      }
      if (!by(SoundPlay::AsMusic).empty() && sound.soundContext != SoundContext::BackgroundMusic) {
        throw LocatedError(PlaceOfSoundField(*service, index, &sound.soundContext, "soundContext"),
                           fmt::format("\"{}\" is music ({} names it), which the music slider governs on the "
                                       "BackgroundMusic channel, not the {} channel",
                                       sound.id, by(SoundPlay::AsMusic), EnumName(sound.soundContext)));
      }
      const std::string effect = by(SoundPlay::Once).empty() ? by(SoundPlay::UntilStopped) : by(SoundPlay::Once);
      if (by(SoundPlay::AsMusic).empty() && !effect.empty() && sound.soundContext == SoundContext::BackgroundMusic) {
        throw LocatedError(PlaceOfSoundField(*service, index, &sound.soundContext, "soundContext"),
                           fmt::format("\"{}\" is an effect ({} names it), which the effects slider governs on the "
                                       "Sfx channel, not the music's BackgroundMusic channel",
                                       sound.id, effect));
      }
    }
  }
}

}  // namespace

void SoundKind::NotePlay(const std::string& id, SoundPlay play, const std::string& place) {
  NotedPlays()[id].try_emplace(play, place);
}

void SoundKind::NoteSoundsThatTheCodePlays() {
  // Those that the service lacks are told at its list, by the check above.
  const std::vector<std::string> known = Known();
  for (const auto& [id, place] : SoundsThatTheCodePlays()) {
    if (std::ranges::any_of(known, [&](const std::string& own) { return own == id || AreRespellings(own, id); }))
      Names::Note(What, &Known, id, place);
  }
}

REGISTER_CONTENT_CHECK(CheckSoundsThatTheCodePlays);
REGISTER_CONTENT_CHECK(CheckHowSoundsPlay);

}  // namespace app
