#include "app/level/Level.h"

#include "app/level/LevelConfig.h"
#include "app/reward_drops/RewardDropInstruction.h"

namespace app {

REGISTER_TYPE(Level);

std::string Level::ConfigName() const { return levelConfig ? levelConfig->Name() : "MISSING LEVEL CONFIG"; }

void Level::OnResolved() const {
  for (const auto& action : levelResolvedActions) action->Invoke(*this);
}

void Level::Check() const {
  if (!levelConfig) throw ContentError(ConfigName());
}

}  // namespace app
