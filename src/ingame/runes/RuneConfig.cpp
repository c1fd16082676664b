#include "ingame/runes/RuneConfig.h"

#include "engine/render/Sprite.h"
#include "sdk/logger/Logger.h"

namespace ingame {

REGISTER_TYPE(RuneConfig, RuneLevelConfig);

std::optional<UnitAspectModification> RuneConfig::TryCreatePatch(int level) const {
  if (rueRuneLevelConfigs.empty()) {
    Logger::LogError(this, "The rune has no levels");
    return std::nullopt;
  }
  return rueRuneLevelConfigs[std::clamp(level, 0, static_cast<int>(rueRuneLevelConfigs.size()) - 1)]->TryCreatePatch();
}

}  // namespace ingame
