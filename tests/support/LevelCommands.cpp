/*
 * Brings the game into and out of levels for test scripts and other commands. StartLevel first
 * runs SkipFirstSession, which ends in LeaveLevel and AwaitMetaGame, so a jump sets out from the
 * meta game even when another level is still open. Waits go through Await, which turns a timeout
 * into a Failure. The commands that win or lose a level return without waiting for the new state;
 * until-level does that waiting.
 */
#include "support/LevelCommands.h"

#include "app/ids/IdContainer.h"
#include "app/ids/ValueContainers.h"
#include "app/level/LevelExtensions.h"
#include "app/tutorial/TutorialServiceBase.h"
#include "sdk/scene/SceneService.h"
#include "support/Command.h"

namespace playtest {
namespace {

using namespace app;

constexpr float LoadingPatience = 30.f;
const AppServiceField<LevelService> levelService;

void Await(Harness& game, const std::function<bool()>& condition, std::string_view what,
           float seconds = LoadingPatience) {
  if (!game.WaitFor(condition, seconds)) throw Failure("gave up waiting for {}", what);
}

// The word must match a value's name exactly, so "main" fails where "Main" is found.
template <class Enum>
Enum ParseEnum(const std::string& word) {
  for (const Enum value : EnumValues<Enum>()) {
    if (EnumName(value) == word) return value;
  }
  throw Failure("there is no {} \"{}\"", TypeName<Enum>(), word);
}

void Store(GameModeId modeId, const GameModeSaveData& record) {
  SaveService::Save(SafeSaveDataContext::GameMode, EnumName(modeId), record);
}

IGameMode& RunningMode() {
  // The mode is dereferenced unchecked below, so the state has to be tested first.
  if (LevelExtensions::LastStartedLevelState() != LevelState::Playing) throw Failure("no level is being played");
  return *LevelExtensions::LastStartedGameMode();
}

void LeaveLevel(Harness& game) {
  // During a scene change, the loaded scenes don't yet tell whether there is a level to exit.
  Await(game, [] { return !levelService->IsChangingScene(); }, "the scene change");
  if (Scenes::Find(IdContainer::SceneNames::InGameScene)) levelService->ExitLevel();
  AwaitMetaGame(game);
}

void CompleteTutorials() {
  for (const ITutorial* tutorial : Assets::LoadAll<ITutorial>("config/tutorials"))
    TutorialServiceBase::SaveAsComplete(*tutorial);
}

}  // namespace

void AwaitMetaGame(Harness& game) {
  const auto isThere = [] {
    return Scenes::Find(IdContainer::SceneNames::MetagameScene) && !levelService->IsChangingScene();
  };
  Await(game, isThere, "the meta game");
  game.Wait(1.f);
}

void SkipFirstSession(Harness& game) {
  CompleteTutorials();
  // Seeds a record just for a game that has neither booted its level service nor saved this mode;
  // later calls in the same session skip this.
  if (!levelService.IsInitialized() && !SaveService::DoesKeyExist(SafeSaveDataContext::GameMode, "Main")) {
    // The boot must find the mode unlocked; it is then locked again, so that unlocking it runs its actions.
    GameModeSaveData record{{}, true, 0, 0, {LevelSaveData{}}};
    Store(GameModeId::Main, record);
    Await(game, [] { return !SceneService::LoadedSceneName().empty() && levelService.IsInitialized(); }, "the boot");
    record.isUnlocked = false;
    Store(GameModeId::Main, record);
  }
  Await(game, [] { return levelService.IsInitialized(); }, "the boot");
  levelService->TryUnlockGameMode(GameModeId::Main);
  LeaveLevel(game);
}

void StartLevel(Harness& game, GameModeId modeId, int levelIndex) {
  SkipFirstSession(game);
  IGameMode* mode = levelService->TryGetGameMode<IGameMode>(modeId);
  // Checked before the unlocking, so that a wrong index doesn't reach the progress written below.
  if (!mode || !mode->TryGetLevelByIndex(levelIndex)) throw Failure("there is no such level");

  mode->TryUnlock();
  // Without a selection index, the level can't be picked yet. For level 7, progress becomes 7 and
  // level save 0 is overridden by one for index 7, both in the mode's own buffer and in the saved
  // record.
  if (!mode->TryGetSelectionIndex(levelIndex)) {
    GameModeSaveData& record = mode->SaveDataBuffer();
    record.progress = levelIndex;
    record.OverrideLevelSave(0, {.index = levelIndex});
    Store(modeId, record);
  }
  // The service takes the place in the selection, not the level's index; value() throws if the
  // edit above didn't make the level selectable.
  levelService->StartLevel(modeId, mode->TryGetSelectionIndex(levelIndex).value());
  Await(game, [] { return !levelService->IsChangingScene(); }, "the level");
}

PLAY_COMMAND("skip-first-session", "as a script's first command: comes up in the meta game") { SkipFirstSession(game); }

PLAY_COMMAND("start-level MODE INDEX", "jumps into a level of Main, Events or Tutorial, counted from 0") {
  const GameModeId modeId = ParseEnum<GameModeId>(arguments.Word());
  StartLevel(game, modeId, RoundToInt(arguments.Number()));
}

PLAY_COMMAND("win-level", "ends the level as won, without its result window") { RunningMode().LevelWon(); }

PLAY_COMMAND("lose-level", "ends the level as lost, without its result window") {
  RunningMode().LevelFail(IdContainer::Level::LevelFailReason::HeroDied);
}

PLAY_COMMAND("exit-level", "leaves the level and waits for the meta game") { LeaveLevel(game); }

// Without SECONDS, it gives up after the 30 s of LoadingPatience.
PLAY_COMMAND("until-level STATE [SECONDS]", "waits for Playing, LevelWon, LevelFailed, Abort or Inactive") {
  const LevelState state = ParseEnum<LevelState>(arguments.Word());
  const auto isReached = [state] { return LevelExtensions::LastStartedLevelState() == state; };
  Await(game, isReached, EnumName(state), arguments.NumberOr(LoadingPatience));
}

}  // namespace playtest
