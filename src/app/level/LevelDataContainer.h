#pragma once

#include "app/ids/Names.h"
#include "app/level/Events.h"
#include "sdk/save/SaveService.h"

namespace app {

/// All that is needed to rebuild a level as it was when a wave started.
struct LevelDataContainer : ISaveData {
  struct UnitData {
    UnitName unitId;
    float xPosition = 0.f;
    float yPosition = 0.f;
    int health = 0;
    RuneName equipedRuneName;

    FIELDS(unitId, xPosition, yPosition, health, equipedRuneName)
  };

  struct BuildingSpotData {
    BuildingName buildingToBuildUnitId;
    float xPosition = 0.f;
    float yPosition = 0.f;

    FIELDS(buildingToBuildUnitId, xPosition, yPosition)
  };

  struct WaveRewardData {
    WaveRewardName waveRewardName;

    FIELDS(waveRewardName)
  };

  GameModeId gameMode = GameModeId::None;

  /// A position in the mode's levels, not a selection index.
  int levelIndex = 0;
  float levelDuration = 0.f;
  int woodAmount = 0;
  int waveNumber = 0;
  int resumeCount = 0;
  int rewardDropSeed = 0;
  SerializableList<UnitData> units;
  SerializableList<BuildingSpotData> buildingSpots;
  SerializableList<WaveRewardData> selectedWaveRewardsNames;
  SerializableList<WaveRewardData> offeredWaveRewardNames;

  FIELDS(gameMode, levelIndex, levelDuration, woodAmount, waveNumber, resumeCount, rewardDropSeed, units, buildingSpots,
         selectedWaveRewardsNames, offeredWaveRewardNames)
};

}  // namespace app
