/*
 * Holds the level dots that have registered and the list of islands, and answers questions about
 * levels from them. Level numbers need only the islands, while the camera can go only to a dot
 * that has registered, so the dots must be set up before it is sent to one.
 */
#include "metagame/world_map/WorldMapVisualService.h"

#include "app/level/LevelExtensions.h"
#include "metagame/camera/CameraService.h"
#include "metagame/world_map/LevelDots.h"
#include "sdk/logger/Logger.h"

namespace metagame {

REGISTER_TYPE(WorldMapVisualService);
REGISTER_TYPE(IslandDecoration);

int WorldMapVisualService::GetLevelNumber(const LevelId& id) const {
  if (id.islandIdx < 0 || id.levelIdx < 0) return -1;

  // With islands of 3 and 4 levels, the third level of the second island gets 4 + 2 = 6. An id
  // beyond its island's levels, or beyond the islands, gets one more than the total, here 8.
  int firstNumber = 1;
  for (int index = 0; index < std::ssize(islands); ++index) {
    if (index == id.islandIdx && id.levelIdx < islands[index].levelCount) return firstNumber + id.levelIdx;
    firstNumber += islands[index].levelCount;
  }
  return firstNumber;
}

void WorldMapVisualService::Register(LevelDotController& dot) {
  if (std::ranges::count(_levelDotControllers, &dot, &Ref<LevelDotController>::Get) > 0) {
    return Logger::LogError(this, "LevelDotController already registered");
  }
  _levelDotControllers.emplace_back(&dot);
}

LevelDotController* WorldMapVisualService::TryGetLastLevelDotController() const {
  return _levelDotControllers.empty() ? nullptr : _levelDotControllers.back().Get();
}

void WorldMapVisualService::CameraOnLevelIndex(int index) const {
  const auto dot = std::ranges::find(_levelDotControllers, index, &LevelDotController::LevelIndex);
  // Without such a dot no request is made.
  if (dot != _levelDotControllers.end()) MoveCameraYPosRequest::Create((*dot)->GetTransform().Position().y);
}

void WorldMapVisualService::CameraOnLastEndedLevel() const {
  const IGameMode* mode = LevelExtensions::TryGetGameMode(GameModeId::Main);
  CameraOnLevelIndex(mode ? mode->LastStartedLevelIndex() : 0);
}

int LevelIdExtensions::GetSimpleLevelNumber(const LevelId& levelId) {
  return MetaGameServiceField<WorldMapVisualService>()->GetLevelNumber(levelId);
}

}  // namespace metagame
