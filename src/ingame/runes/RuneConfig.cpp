/*
 * Turns a rune's level into the patch of that level's entry, and refuses content that asks for a
 * level the rune lacks.
 */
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
  // With three levels, 5 becomes 2 and -1 becomes 0. An empty list has to be turned away first, as
  // it has no valid index to clamp to.
  return rueRuneLevelConfigs[std::clamp(level, 0, static_cast<int>(rueRuneLevelConfigs.size()) - 1)]->TryCreatePatch();
}

void RuneConfig::RefuseMissingLevel(const int& level, std::string_view field, std::string_view asker) const {
  const int count = static_cast<int>(rueRuneLevelConfigs.size());
  // A rune with three levels takes 0 to 2, so 3 is refused here even though TryCreatePatch would
  // clamp it to 2.
  if (level >= 0 && level < count) return;
  const std::string has = fmt::format("{} has {} {}, counted from 0", Path(), count, count == 1 ? "level" : "levels");
  if (PlaceOfValue(&level)) {
    Assets::RefuseValue(&level, field,
                        fmt::format("{} is no level of the rune: {}, so setting it would change nothing", level, has));
  }
  Assets::RefuseValue(&rueRuneLevelConfigs, "rueRuneLevelConfigs",
                      fmt::format("{} sets the rune to level {}, which it lacks: {}, so that would change nothing; "
                                  "each level that is offered needs an entry",
                                  asker, level, has));
}

}  // namespace ingame
