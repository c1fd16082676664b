#pragma once

#include "app/services/ServiceField.h"
#include "app/sound/PlaySoundSettings.h"
#include "app/sound/SoundId.h"

namespace sdk {
template <class T>
class ComponentPool;
}

namespace app {

class AudioSourceController;
class SoundLevelSetting;

/// Plays the game's sounds by id on pooled sources, keeps a master level for each channel, and falls silent while a
/// video shows. An empty or unknown id does nothing.
class SoundService final : public BaseService, public IAppService {
 public:
  /// An effect; any number of them may sound at once.
  void PlaySound(std::string_view soundId);

  /// Music or a loop: ignored while it already plays, and the only kind that can be stopped.
  void PlayUniqueSound(std::string_view soundId);
  void StopSound(std::string_view soundId, bool fade);

  void PlaySound(PlaySoundSettings& settings);
  void PlayUniqueSound(PlaySoundSettings& settings, bool forceStart);
  void StopSound(const PlaySoundSettings& settings, bool fade);

  void SetMasterSoundLevel(SoundContext context, float value);
  PlaySoundSettings* TryGetSoundSettings(std::string_view id);
  /// The id of every sound it can play.
  std::vector<std::string> SoundIds() const;
  const std::vector<PlaySoundSettings>& SoundList() const { return soundList; }
  /// Whether two sounds have one id, which content-check tells.
  bool HasRepeatedId() const;

  /// False while the sound's delay between plays holds.
  bool CanPlay(const PlaySoundSettings& settings) const;

  void Check() const override;

 private:
  using Sources = std::vector<Ref<AudioSourceController>>;

  void Initialize() override;
  void Dispose() override;

  void StartSource(PlaySoundSettings& settings, AudioClip* clip, Sources& sources);
  void ReleaseSource(AudioSourceController& source);
  AudioSourceController* FindUniqueSource(const PlaySoundSettings& settings) const;
  Sources LiveSources() const;
  void PauseAll();
  void ResumeAll();

  Ref<AudioSourceController> audioSourceTemplate;
  std::vector<std::shared_ptr<SoundLevelSetting>> masterSoundSettings;
  std::vector<PlaySoundSettings> soundList;
  std::map<SoundContext, float> _masterSoundLevels;
  Sources _activeUniqueSoundControllers;
  Sources _activeNonUniqueSoundControllers;
  std::shared_ptr<ComponentPool<AudioSourceController>> _audioSourcePool;

  FIELDS_WITH(BaseService, audioSourceTemplate, Distinct(masterSoundSettings, "soundContext"), soundList)
};

}  // namespace app
