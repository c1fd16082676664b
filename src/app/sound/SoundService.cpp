/*
 * Turns a sound id into a playing source: the id is looked up in the sound list, a clip is chosen,
 * and a pooled controller plays it at its channel's master level. Two lists hold what sounds now,
 * one for sounds limited to a single play at a time and one for the rest. Each controller started
 * gets ReleaseSource as its callback, which takes it off the lists and returns it to the pool.
 * Initialize has to come before any play, since it makes the pool and fills in the levels; Check
 * looks at the authored content instead.
 */
#include "app/sound/SoundService.h"

#include "app/sound/AudioSourceController.h"
#include "app/sound/SoundId.h"
#include "app/sound/SoundLevelSetting.h"
#include "engine/assets/Documents.h"
#include "engine/audio/AudioClip.h"
#include "sdk/ads/Events.h"
#include "sdk/events/EventBus.h"
#include "sdk/extensions/Collections.h"
#include "sdk/id/IdService.h"
#include "sdk/logger/Logger.h"
#include "sdk/pool/ComponentPool.h"

namespace app {
namespace {

constexpr int SourcesPerRefill = 100;

}  // namespace

REGISTER_TYPE(SoundService, SoundLevelSetting);

void SoundService::Initialize() {
  _audioSourcePool = std::make_shared<ComponentPool<AudioSourceController>>(audioSourceTemplate, SourcesPerRefill);
  _audioSourcePool->PopulatePool(SourcesPerRefill);
  EventBus<AdShowStartedEvent>::Register({this, &SoundService::PauseAll});
  EventBus<AdShowEndedEvent>::Register({this, &SoundService::ResumeAll});

  // Each channel gets an entry before the settings overwrite theirs. StartSource reads the map
  // with operator[], which would insert 0 for a channel without one and so play it silently.
  for (const SoundContext context : EnumValues<SoundContext>()) _masterSoundLevels[context] = 1.f;
  for (const auto& setting : masterSoundSettings) _masterSoundLevels[setting->Context()] = setting->GetValue();
}

void SoundService::Dispose() {
  _activeUniqueSoundControllers.clear();
  _activeNonUniqueSoundControllers.clear();
  _audioSourcePool->Clear();
  EventBus<AdShowStartedEvent>::Deregister({this, &SoundService::PauseAll});
  EventBus<AdShowEndedEvent>::Deregister({this, &SoundService::ResumeAll});
}

void SoundService::Check() const {
  // Master levels that the player sets are for each channel, once; with none, every channel sounds at its full level.
  std::vector<std::string> channels;
  for (const SoundContext context : EnumValues<SoundContext>()) channels.push_back(EnumName(context));
  std::vector<std::string> listed;
  for (const auto& setting : masterSoundSettings) {
    if (setting) listed.push_back(EnumName(setting->Context()));
  }
  // Listing just the Sfx channel is refused for leaving out BackgroundMusic, while an empty list
  // passes.
  const std::string leftOut = listed.empty() ? "" : Names::LeftOut("sound channel", listed, channels);
  if (!leftOut.empty()) Assets::RefuseValue(&masterSoundSettings, "masterSoundSettings", leftOut);
  for (std::size_t index = 0; index < soundList.size(); ++index) {
    const PlaySoundSettings& sound = soundList[index];
    // A sound is found by its id, and its clip names it best.
    Names::GiveOnce(SoundKind::What, sound.id, &sound.id,
                    fmt::format("{}: soundList.{}", Assets::OriginOf(*this), index),
                    sound.audioClips.empty() || !sound.audioClips.front() ? "" : sound.audioClips.front()->Name());
    // And where it is written, so that of two spellings of one sound the slip is told where it was made.
    const JsonPlace* place = PlaceOfValue(&sound.id);
    Names::Give(SoundKind::What, sound.id,
                place ? Documents::Describe(*place) : fmt::format("{}: soundList.{}", Assets::OriginOf(*this), index));
  }
  // The sounds that the code plays, which one id given twice has likely left without theirs, are told with it.
  if (HasRepeatedId()) {
    IdConfig& idConfig = Assets::Load<IdConfig>("config/sdk/id-config");
    for (const std::string& id :
         idConfig.TryGetContext("Sound") ? idConfig.TryGetContext("Sound")->IdList() : std::vector<std::string>()) {
      Names::Note(SoundKind::What, &SoundKind::Known, id,
                  fmt::format("the game, as {}.json lists it,", idConfig.Path()));
    }
  }
  for (const PlaySoundSettings& sound : soundList) {
    if (sound.audioClips.empty()) throw ContentError(fmt::format("The sound \"{}\" has no clips", sound.id));
  }
  // Else each is asked for at its entry there, so that of two spellings of one sound the slip is told where it was
  // made.
  if (!HasRepeatedId()) SoundKind::NoteSoundsThatTheCodePlays();
}

void SoundService::PlaySound(std::string_view soundId) {
  if (PlaySoundSettings* settings = TryGetSoundSettings(soundId)) PlaySound(*settings);
}

bool SoundService::HasRepeatedId() const { return !IsAllUnique(SoundIds()); }

// Keeps the list's order and its repeats, which HasRepeatedId depends on.
std::vector<std::string> SoundService::SoundIds() const {
  std::vector<std::string> ids;
  for (const PlaySoundSettings& settings : soundList) ids.push_back(settings.id);
  return ids;
}

void SoundService::PlayUniqueSound(std::string_view soundId) {
  if (PlaySoundSettings* settings = TryGetSoundSettings(soundId)) PlayUniqueSound(*settings, false);
}

void SoundService::StopSound(std::string_view soundId, bool fade) {
  if (const PlaySoundSettings* settings = TryGetSoundSettings(soundId)) StopSound(*settings, fade);
}

void SoundService::PlaySound(PlaySoundSettings& settings) {
  // Asked before a clip is selected, so that a dropped play does not use up a turn of an InOrder
  // sound.
  if (!CanPlay(settings)) return;
  if (AudioClip* clip = settings.SelectSound()) {
    StartSource(settings, clip, _activeNonUniqueSoundControllers);
  } else {
    // Reached for an empty clip list, which SelectSound has already logged, and also for a null
    // entry in the list.
    Logger::LogError(this, "A sound requested to play but its audio clip is null");
  }
}

void SoundService::PlayUniqueSound(PlaySoundSettings& settings, bool forceStart) {
  // A source that is still fading out counts as playing, so an unforced request during the fade is
  // ignored.
  if (AudioSourceController* playing = FindUniqueSource(settings)) {
    if (!forceStart) return;
    // An immediate stop runs ReleaseSource before it returns, so the old source has left the
    // unique list when the new one is added.
    playing->Stop(false);
  }
  StartSource(settings, settings.SelectSound(), _activeUniqueSoundControllers);
}

void SoundService::StopSound(const PlaySoundSettings& settings, bool fade) {
  if (AudioSourceController* playing = FindUniqueSource(settings)) {
    playing->Stop(fade);
  } else {
    const std::string& clip = settings.audioClips.empty() ? settings.id : settings.audioClips.front()->Name();
    Logger::LogWarning(this, fmt::format("Trying to stop {} sound but sound is not playing.", clip));
  }
}

// Keeps the level for later plays and passes it on to live sources of the same channel, so that a
// change is heard at once.
void SoundService::SetMasterSoundLevel(SoundContext context, float value) {
  _masterSoundLevels[context] = value;
  for (AudioSourceController* source : LiveSources()) {
    if (source->Settings().soundContext == context) source->UpdateVolume(value);
  }
}

PlaySoundSettings* SoundService::TryGetSoundSettings(std::string_view id) {
  // The first of two equal ids wins. The result points into soundList, and controllers hold on to
  // it while they play, so the list must not be resized or reordered meanwhile.
  const auto found = std::ranges::find(soundList, id, &PlaySoundSettings::id);
  return !id.empty() && found != soundList.end() ? &*found : nullptr;
}

// With a delay of 0.1, a play of the same id begun 0.04 seconds ago blocks a new one, and one
// begun 0.15 seconds ago does not. Sources in the unique list are not considered.
bool SoundService::CanPlay(const PlaySoundSettings& settings) const {
  if (settings.delayBetweenSameClips <= 0.f) return true;
  return std::ranges::none_of(_activeNonUniqueSoundControllers, [&settings](const AudioSourceController* source) {
    return source && source->Settings().id == settings.id && source->CurrentDuration() < settings.delayBetweenSameClips;
  });
}

void SoundService::StartSource(PlaySoundSettings& settings, AudioClip* clip, Sources& sources) {
  // Before Initialize there is no pool to draw from, so an early request is dropped.
  if (!IsInitialized()) return;
  AudioSourceController* source = _audioSourcePool->GetItem();
  if (!source) return;
  sources.emplace_back(source);
  source->Play(settings, clip, _masterSoundLevels[settings.soundContext], {this, &SoundService::ReleaseSource});
}

// The controller does not say which list it is in, so both are searched; erasing from the one
// without it does nothing.
void SoundService::ReleaseSource(AudioSourceController& source) {
  std::erase(_activeUniqueSoundControllers, &source);
  std::erase(_activeNonUniqueSoundControllers, &source);
  _audioSourcePool->ReturnItemToPool(source);
}

AudioSourceController* SoundService::FindUniqueSource(const PlaySoundSettings& settings) const {
  for (AudioSourceController* source : _activeUniqueSoundControllers) {
    // Matches by address, not by id as CanPlay does: a copy of the settings would not find the
    // source that the original started.
    if (source && &source->Settings() == &settings) return source;
  }
  return nullptr;
}

// Builds a new list rather than giving access to the members, so a caller's loop stays valid if a
// source is released meanwhile, and needs no null check.
SoundService::Sources SoundService::LiveSources() const {
  Sources sources = _activeUniqueSoundControllers;
  sources.insert(sources.end(), _activeNonUniqueSoundControllers.begin(), _activeNonUniqueSoundControllers.end());
  std::erase(sources, nullptr);
  return sources;
}

// Paused controllers do not complete by themselves, so they keep their place in the lists, where
// ResumeAll finds them.
void SoundService::PauseAll() {
  for (AudioSourceController* source : LiveSources()) source->Pause();
}

void SoundService::ResumeAll() {
  for (AudioSourceController* source : LiveSources()) source->UnPause();
}

}  // namespace app
