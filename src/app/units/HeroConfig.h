/*
 * Holds the hero's own settings on top of those that UnitConfig gives to units in general. The
 * field lists name the authored members and the ranges that bound them. Users read the values
 * through const getters, and nothing in these types changes a value once it is set.
 */
#pragma once

#include "app/sound/SoundId.h"
#include "app/units/UnitConfig.h"
#include "app/units/UnitSettings.h"

namespace ingame {
class UnitTargetIndicator;
}

namespace app {

/// How soon, in seconds, the hero uses what it stands on.
struct InteractionConfig {
  float startDelay = 0.f;
  float coolDown = 0.f;
  float unpauseDelay = 0.f;

  // All three are bounded in seconds, so a delay of 61 or of -1 is out of range.
  FIELDS(Within(startDelay, 0, 60), Within(coolDown, 0, 60), Within(unpauseDelay, 0, 60))
};

/// The hero: how it uses what it stands on and collects wood, how it sounds, and how the screen shows its wounds.
class HeroConfig final : public UnitConfig {
 public:
  bool IsFlying() const override { return false; }
  std::string_view TakenCategory() const override { return IdContainer::UnitCategory::Hero; }

  float InteractionStartDelay() const { return interaction.startDelay; }
  float InteractionCooldown() const { return interaction.coolDown; }
  float InteractionUnpauseDelay() const { return interaction.unpauseDelay; }
  float ResourceCollectRange() const { return resourceCollectRange; }
  // The return type needs its `app::`, because inside this class the bare name means this getter.
  const app::ShowVignetteSettings& ShowVignetteSettings() const { return showVignetteSettings; }
  ingame::UnitTargetIndicator* TargetIndicatorTemplate() const { return targetIndicatorTemplate; }
  const app::CameraShakeSettings& CameraShakeSettings() const { return cameraShakeSettings; }
  const std::string& WalkSoundId() const { return walkSoundId; }
  const std::string& DeathSoundId() const { return deathSoundId; }
  const std::string& TakeDamageSoundId() const { return takeDamageSoundId; }
  bool CanShootWhileWalking() const { return canShootWhileWalking; }

 private:
  InteractionConfig interaction;
  float resourceCollectRange = 0.f;
  app::ShowVignetteSettings showVignetteSettings;
  // Not wrapped in `Required`, unlike the jumping monster's indicator, so it may be left unset.
  Ref<ingame::UnitTargetIndicator> targetIndicatorTemplate;
  app::CameraShakeSettings cameraShakeSettings;
  SoundId walkSoundId;
  SoundId deathSoundId;
  SoundId takeDamageSoundId;
  bool canShootWhileWalking = false;

  // Adds to UnitConfig's list; a new member must be named here as well, or it keeps its default.
  FIELDS_WITH(UnitConfig, interaction, Within(resourceCollectRange, 0, 30), showVignetteSettings,
              targetIndicatorTemplate, cameraShakeSettings, walkSoundId, deathSoundId, takeDamageSoundId,
              canShootWhileWalking)
};

}  // namespace app
