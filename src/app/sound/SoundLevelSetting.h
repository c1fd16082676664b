#pragma once

#include "app/sound/SoundService.h"
#include "sdk/settings/Settings.h"

namespace app {

/// The player's master level for one sound channel.
class SoundLevelSetting final : public FloatSetting {
 public:
  SoundContext Context() const { return soundContext; }
  bool IsSettingActive() const override { return true; }
  std::string SettingKey() const override { return EnumName(soundContext) + "_Master_Level"; }

 private:
  void OnValueChanged(float value) override { _soundService->SetMasterSoundLevel(soundContext, value); }

  SoundContext soundContext = SoundContext::Sfx;
  AppServiceField<SoundService> _soundService;

  FIELDS(soundContext)
};

}  // namespace app
