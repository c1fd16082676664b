#pragma once

#include "sdk/Prelude.h"

namespace engine {
class Sprite;
}

namespace app {

class BaseMonsterConfig;

/// What a wave may ask for, far above what any level needs, so that a slip of a few digits cannot make a level that
/// never ends: the seconds of one wait, interval or delay, and the monsters of one step.
inline constexpr double MaxWait = 60.;
inline constexpr double MaxMonstersInStep = 100.;
/// The most wood that a wave drops or a level starts with, and the longest build time: a day, past the long ones of the
/// test levels.
inline constexpr double MaxWood = 100000.;
inline constexpr double MaxBuildTime = 86400.;

/// The picture that announces a lane's monsters.
class WavePreviewConfig final : public Asset {
 public:
  const Sprite* previewIcon = nullptr;

  FIELDS(previewIcon)
};

/// Names a spawn point, so that a lane can say where it starts.
class SpawnLocatorConfig final : public Asset {
 public:
  const Sprite* icon = nullptr;
  std::string locatorName;

  /// Its lanes show no preview.
  bool isHidden = false;

  FIELDS(icon, locatorName, isHidden)
};

/// Monsters that come one step after another.
class MonsterGroupConfig final : public Asset {
 public:
  /// After `delay`, `count` monsters, each at the end of an `interval`.
  struct Step {
    bool Spawns() const { return count > 0 && monsterConfig; }
    const Sprite* Preview() const;
    float Duration() const;
    int HitPoints() const;
    int Damage() const;

    float delay = 0.f;
    int count = 1;
    float interval = 1.f;
    const BaseMonsterConfig* monsterConfig = nullptr;

    FIELDS(Within(delay, 0, MaxWait), Within(count, 0, MaxMonstersInStep), Within(interval, 0, MaxWait), monsterConfig)
  };

  const Sprite* PreviewSprite() const { return wavePreview ? wavePreview->previewIcon : nullptr; }
  float Duration() const;
  int HitPoints() const;
  int Damage() const;

  const WavePreviewConfig* wavePreview = nullptr;
  std::vector<Step> steps;

  FIELDS(wavePreview, steps)
};

/// A monster group's place in a lane.
struct WaveGroup {
  const Sprite* Preview() const { return monsterGroup ? monsterGroup->PreviewSprite() : nullptr; }
  float Duration() const { return delay + (monsterGroup ? monsterGroup->Duration() : 0.f); }
  int HitPoints() const { return monsterGroup ? monsterGroup->HitPoints() : 0; }
  int Damage() const { return monsterGroup ? monsterGroup->Damage() : 0; }

  float delay = 0.f;
  const MonsterGroupConfig* monsterGroup = nullptr;

  FIELDS(Within(delay, 0, MaxWait), monsterGroup)
};

/// What one spawn point sends in one wave.
struct WaveLane {
  const Sprite* LocationIcon() const { return location ? location->icon : nullptr; }

  /// The override's icon; without one, none for a hidden location and else the first group's.
  const Sprite* WavePreview() const;

  /// One entry for each monster, in the order in which they come.
  std::vector<const BaseMonsterConfig*> Monsters() const;
  float Duration() const;
  int HitPoints() const;
  int Damage() const;

  const SpawnLocatorConfig* location = nullptr;
  const WavePreviewConfig* wavePreviewOverride = nullptr;
  std::vector<WaveGroup> groups;

  FIELDS(location, wavePreviewOverride, groups)
};

/// A build time, then lanes that run side by side.
struct Wave {
  std::string EditorLabel() const { return fmt::format("Wave {}", waveNr); }
  float Duration() const;
  int HitPoints() const;
  int Damage() const;

  /// Counted from 1; the level sets it.
  int waveNr = 0;

  /// Without a limit no wood drops.
  bool hasWaveWoodIncomeLimit = true;
  int waveWoodIncomeLimit = 0;

  /// Seconds of build time, to which the game mode adds its own.
  float countdown = 0.f;
  std::vector<WaveLane> lanes;

  FIELDS(hasWaveWoodIncomeLimit, Within(waveWoodIncomeLimit, 0, MaxWood), Within(countdown, 0, MaxBuildTime), lanes)
};

}  // namespace app

/// Besides its fields, a wave takes "wood" and one line for each spawn point's digit:
/// `{ "countdown": 12, "wood": 30, "1": "6 goblin every 1.5, wait 4, 1 giant" }`.
template <>
struct engine::Codec<app::Wave> {
  static void Read(app::Wave& wave, const Json& json, Reader& reader);
};
