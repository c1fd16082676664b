#include "app/units/BuildingConfigs.h"

namespace app {
namespace {

using Link = const BuildingConfig* (BuildingConfig::*)() const;

/// More levels than this can only be a chain that runs in a circle.
constexpr int MaxChainLength = 100;

int CountLevels(const BuildingConfig& start, Link link) {
  int count = 0;
  for (const BuildingConfig* level = (start.*link)(); level && count < MaxChainLength; level = (level->*link)())
    ++count;
  return count;
}

}  // namespace

void BuildingConfig::OnLoaded() {
  UnitConfig::OnLoaded();
  if (GetTotalLevelCount() > MaxChainLength) throw ContentError("its upgrades run in a circle");
}

const BuildingConfig& BuildingConfig::GetFirstLevelConfig() const {
  return previousUpgrade ? previousUpgrade->GetFirstLevelConfig() : static_cast<const BuildingConfig&>(Original());
}

int BuildingConfig::PreviousLevels() const { return CountLevels(*this, &BuildingConfig::PreviousUpgrade); }

int BuildingConfig::NextLevels() const { return CountLevels(*this, &BuildingConfig::NextUpgrade); }

}  // namespace app
