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
  if (!levelConfig) throw ContentError("levelConfig: a level needs its config");
  // A drop is earned at the end of its wave, so one after the last wave never pays. A wave is drawn below the
  // instruction's last, unless that is also its first.
  for (std::size_t i = 0; i < itemDropInstructions.size(); ++i) {
    const IRewardDropInstruction& drop = *itemDropInstructions[i];
    const bool isRange = drop.MaxWave() > drop.MinWave();
    const int lastWave = isRange ? drop.MaxWave() - 1 : drop.MinWave();
    if (lastWave > levelConfig->TotalWaveCount()) {
      // The wave is the fault of the file that wrote it, such as the shared drops that the level extends.
      Assets::RefuseValue(isRange ? &drop.MaxWave() : &drop.MinWave(), fmt::format("itemDropInstructions.{}", i),
                          fmt::format("it pays in wave {}, and {} has only {} waves", lastWave, levelConfig->Path(),
                                      levelConfig->TotalWaveCount()));
    }
  }
}

}  // namespace app
