/*
 * Ties a float setting to one sound channel: a changed value goes straight to the sound service,
 * which also applies it to sources already playing.
 */
#pragma once

#include "app/sound/SoundService.h"
#include "sdk/settings/Settings.h"

namespace app {

/// The player's master level for one sound channel.
class SoundLevelSetting final : public FloatSetting {
 public:
  SoundContext Context() const { return soundContext; }
  bool IsSettingActive() const override { return true; }
  std::string SettingKey() const override { return KeyOf(soundContext); }
  // Gives the keys of all channels, not just this one's: Sfx_Master_Level and
  // BackgroundMusic_Master_Level, built as SettingKey builds its own.
  std::vector<std::string> KeysOfKind() const override {
    std::vector<std::string> keys;
    for (const SoundContext context : EnumValues<SoundContext>()) keys.push_back(KeyOf(context));
    return keys;
  }

 private:
  static std::string KeyOf(SoundContext context) { return EnumName(context) + "_Master_Level"; }
  void OnValueChanged(float value) override { _soundService->SetMasterSoundLevel(soundContext, value); }

  SoundContext soundContext = SoundContext::Sfx;
  AppServiceField<SoundService> _soundService;

  FIELDS(soundContext)
};

}  // namespace app
