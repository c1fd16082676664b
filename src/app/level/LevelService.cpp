#include "app/level/LevelService.h"

#include "app/ids/IdContainer.h"
#include "app/level/LevelConfig.h"
#include "app/level/LevelDataService.h"
#include "app/level/LevelTracking.h"
#include "app/sound/SoundService.h"
#include "engine/assets/Documents.h"
#include "sdk/extensions/Collections.h"
#include "sdk/logger/Logger.h"
#include "sdk/scene/SceneService.h"
#include "sdk/time/TimeService.h"

namespace app {

namespace SceneNames = IdContainer::SceneNames;

REGISTER_TYPE(LevelService);

void LevelService::Initialize() {
  for (GameModeBase* mode : gameModes) _gameModeDict[mode->GetGameModeId()] = mode;
  for (GameModeBase* mode : gameModes) {
    mode->LoadSaveDataBuffer();
    if (mode->IsUnlocked()) mode->Initialize();
  }
}

RUN_AT_START(SceneService::LoadsByName({SceneNames::MetagameScene, SceneNames::InGameScene}));

namespace {

/// The first two modes that give one gameModeId.
std::optional<SharedId> FindSharedModeId(const std::vector<GameModeBase*>& gameModes) {
  const auto idOf = [](const GameModeBase* mode) { return EnumName(mode->GetGameModeId()); };
  return FindSharedId(gameModes, idOf, &GameModeBase::GameModeIdField);
}

}  // namespace

void LevelService::Check() const {
  if (const auto shared = FindSharedModeId(gameModes)) RefuseSharedId(*shared, "gameModeId");
  SceneService::RefuseUnlisted({SceneNames::MetagameScene, SceneNames::InGameScene});
  RefuseWithoutMode(GameModeId::Main, "the world map, the shop and the quests ask for");
  RefuseLevelsOfTwoModes();

  // A level is unlocked when the one before it is first won, so the last level unlocks none.
  const auto main = std::ranges::find(gameModes, GameModeId::Main, &GameModeBase::GetGameModeId);
  if (main == gameModes.end()) return;
  const auto last = static_cast<double>((*main)->Levels().size()) - 2;
  for (const GameModeBase* mode : gameModes) {
    for (const auto& action : mode->UnlockLevelActions()) {
      const auto* named = dynamic_cast<const INamesMainLevel*>(action.get());
      if (named && (named->MainLevelIndex() < 0 || named->MainLevelIndex() > last)) {
        Assets::RefuseValue(&named->MainLevelIndex(),
                            fmt::format("{}: the levels of {} count from 0, and the last opens no other",
                                        OutOfBounds(named->MainLevelIndex(), 0, last), (*main)->Path()));
      }
    }
  }
}

namespace {

/// Whether a level lies in the folder named after the mode, as those of config/game-modes/main lie in levels/main.
bool IsInOwnFolder(const GameModeBase& mode, const LevelConfig& config) {
  const std::string_view path = config.Path();
  const std::string_view folder = path.substr(0, path.rfind('/'));
  return folder.substr(folder.rfind('/') + 1) == mode.Name();
}

}  // namespace

void LevelService::RefuseWithoutMode(GameModeId gameModeId, std::string_view askedBy) const {
  if (std::ranges::any_of(gameModes,
                          [&](const GameModeBase* mode) { return mode && mode->GetGameModeId() == gameModeId; }))
    return;
  // A mode given another's id has lost its own: that is told at the copy.
  if (FindSharedModeId(gameModes)) return;
  Assets::RefuseValue(&gameModes, "gameModes",
                      fmt::format("no game mode has the gameModeId {}, which {}; a file that gave it may have been "
                                  "deleted or moved",
                                  EnumName(gameModeId), askedBy));
}

void LevelService::RefuseModeOpenedTwice(GameModeId startMode) const {
  // Each mode but the first session's starts locked and is opened by one action, as the tutorial's end opens Main and
  // a level of Main opens Events. An action copied from another's that opens the other's mode opens it early, and
  // leaves the mode it was written for locked.
  struct Opening {
    const GameModeBase* in = nullptr;  // null for the first session
    const GameModeId* field = nullptr;
    std::string place;
  };
  std::map<GameModeId, std::vector<Opening>> openings;
  openings[startMode].push_back({.place = "the first session"});
  for (const GameModeBase* mode : gameModes) {
    if (!mode) continue;
    for (const ILevelAction* action : mode->Actions()) {
      const auto* opens = dynamic_cast<const IOpensGameMode*>(action);
      if (!opens) continue;
      const JsonPlace* place = PlaceOfValue(&opens->OpenedModeId());
      std::string written = place ? Documents::Describe(*place) : mode->Path();
      // A base's action that several levels take is written once.
      std::vector<Opening>& of = openings[opens->OpenedModeId()];
      if (std::ranges::find(of, written, &Opening::place) == of.end()) {
        of.push_back({mode, &opens->OpenedModeId(), std::move(written)});
      }
    }
  }
  std::vector<const GameModeBase*> locked;
  for (const GameModeBase* mode : gameModes) {
    if (mode && !openings.contains(mode->GetGameModeId())) locked.push_back(mode);
  }
  if (locked.empty()) {
    // Every mode is opened, so one that an action opens and that is not there was lost with its file, more likely
    // than the action named the wrong mode.
    for (const auto& [id, of] : openings) {
      if (id != startMode) RefuseWithoutMode(id, fmt::format("{} opens", of.front().place));
    }
    return;
  }
  // With no mode opened twice, the action that opened one was lost: the mode is told at its own id, unless the mode
  // that held the action is gone, which is told where it is asked for. Where one mode is locked and the one mode that
  // an action opens is not there, the locked one was most likely given another gameModeId than its own.
  if (std::ranges::none_of(openings, [](const auto& opened) { return opened.second.size() > 1; })) {
    std::vector<std::pair<GameModeId, std::string>> missing;
    for (const auto& [id, of] : openings) {
      const auto isId = [&](const GameModeBase* mode) { return mode && mode->GetGameModeId() == id; };
      if (std::ranges::none_of(gameModes, isId)) missing.emplace_back(id, of.front().place);
    }
    // The first session's mode and Main are asked for by the code, and told there.
    const bool isOneRenamed = missing.size() == 1 && locked.size() == 1 && missing.front().first != GameModeId::Main &&
                              missing.front().first != startMode;
    if (!missing.empty() && !isOneRenamed) return;
    const std::string meant =
        isOneRenamed ? fmt::format("; no mode has the gameModeId {}, which {} opens, and this one may be meant",
                                   EnumName(missing.front().first), missing.front().second)
                     : "";
    for (const GameModeBase* mode : locked) {
      Assets::RefuseValue(mode->GameModeIdField(), "gameModeId",
                          fmt::format("nothing opens {}, which starts locked; each mode but the first session's ({}) "
                                      "is opened by one action, as an UnlockGameModeAction{}",
                                      EnumName(mode->GetGameModeId()), EnumName(startMode), meant));
    }
    return;
  }

  for (const auto& [id, of] : openings) {
    if (of.size() < 2) continue;
    // One in the mode that it opens opens nothing, since that mode is locked until it opens. Else the copy is one in a
    // mode that opens: the one meant for a locked mode lies outside it, as no mode opens itself.
    const auto isLocked = [&](const Opening& opening) { return std::ranges::find(locked, opening.in) != locked.end(); };
    const Opening* blamed = nullptr;
    for (const Opening& opening : of) {
      if (opening.in && opening.in->GetGameModeId() == id) blamed = &opening;
    }
    for (const Opening& opening : of) {
      if (!blamed && opening.in && !isLocked(opening)) blamed = &opening;
    }
    if (!blamed) blamed = &of.back();
    const Opening& other = blamed == &of.front() ? of[1] : of.front();
    std::string names;
    for (const GameModeBase* mode : locked) {
      names += fmt::format("{}{} ({})", names.empty() ? "" : ", ", EnumName(mode->GetGameModeId()), mode->Path());
    }
    Assets::RefuseValue(blamed->field, "gameModeId",
                        fmt::format("opens {}, which {} opens too, and nothing opens {}, which starts locked; each "
                                    "mode but the first session's ({}) is opened by one action",
                                    EnumName(id), other.place, names, EnumName(startMode)));
  }
}

void LevelService::RefuseLevelsOfTwoModes() const {
  // A mode keeps its own record of a level's progress and pays its own drops, so a level in two would be won twice.
  struct Entry {
    const GameModeBase* mode;
    std::size_t index;
  };
  std::map<const LevelConfig*, Entry> first;
  for (const GameModeBase* mode : gameModes) {
    for (std::size_t i = 0; i < mode->Levels().size(); ++i) {
      const Level* level = mode->Levels()[i];
      if (!level || !level->levelConfig) continue;
      const auto [found, isNew] = first.try_emplace(level->levelConfig, Entry{mode, i});
      if (isNew || found->second.mode == mode) continue;

      // The entry in a mode that the level's folder is not named after is the slip; else the later one.
      const LevelConfig& config = *level->levelConfig;
      Entry blamed{mode, i};
      Entry other = found->second;
      if (!IsInOwnFolder(*other.mode, config) && IsInOwnFolder(*mode, config)) std::swap(blamed, other);
      const Level& entry = *blamed.mode->Levels()[blamed.index];
      Assets::RefuseValue(&entry.levelConfig, fmt::format("levels.{}.levelConfig", blamed.index),
                          fmt::format("{} is a level of {} too (levels.{}), and a level belongs to one mode",
                                      config.Path(), other.mode->Path(), other.index));
    }
  }
}

void LevelService::Dispose() {
  if (_lastStartedGameMode) _lastStartedGameMode->Dispose();
  _lastStartedGameMode = nullptr;
  _gameModeDict.clear();
}

IGameMode* LevelService::TryGetGameMode(GameModeId gameModeId) const {
  IGameMode* mode = TryGetGameMode<IGameMode>(gameModeId);
  if (!mode) Logger::LogError(this, fmt::format("Game mode with {} id does not exist!", EnumName(gameModeId)));
  return mode;
}

int LevelService::GetProgressIndex(GameModeId gameModeId) const {
  if (const IGameMode* mode = TryGetGameMode(gameModeId)) return mode->ProgressLevelIndex();
  Logger::LogError(this, fmt::format("Progress ask for {} but game mode was not found!", EnumName(gameModeId)));
  return -1;
}

bool LevelService::TryUnlockGameMode(GameModeId gameModeId) {
  IGameMode* mode = TryGetGameMode(gameModeId);
  return mode && mode->TryUnlock();
}

bool LevelService::IsFirstSession() const {
  const IGameMode* main = TryGetGameMode<IGameMode>(GameModeId::Main);
  return !main || !main->IsUnlocked();
}

const Level* LevelService::LastStartedLevel() const {
  return _lastStartedGameMode ? _lastStartedGameMode->LastStartedLevel() : nullptr;
}

int LevelService::GetTotalWaveCount() const {
  const Level* level = LastStartedLevel();
  return level ? level->levelConfig->TotalWaveCount() : 0;
}

void LevelService::TryPayForLevelThenStart(GameModeId gameModeId, int selectionIndex, float delay) {
  if (!_delayedStart.IsDone() || !_entering.IsDone()) return;

  IGameMode* mode = TryGetGameMode(gameModeId);
  if (!mode || !mode->CanPlay(selectionIndex) || !mode->TryPayStartCost(selectionIndex)) return;
  _delayedStart = StartLevelAfter(delay, gameModeId, selectionIndex);
}

Task<> LevelService::StartLevelAfter(float delay, GameModeId gameModeId, int selectionIndex) {
  co_await Tasks::DelayUnscaled(delay);
  StartLevel(gameModeId, selectionIndex);
}

void LevelService::StartLevel(GameModeId gameModeId, int selectionIndex) {
  IGameMode* mode = TryGetGameMode(gameModeId);
  if (!_entering.IsDone() || !mode || !mode->CanPlay(selectionIndex)) return;

  _lastStartedGameMode = mode;
  mode->SetLastStartedLevel(selectionIndex);
  EventBus<PlayLevelEvent>::Raise({gameModeId, selectionIndex});
  AppServiceField<SoundService>()->StopSound(IdContainer::Sound::MetaGameMusic, /*fade=*/true);
  _entering = EnterLevelScene();
}

Task<> LevelService::EnterLevelScene() {
  // The scene service would drop a change that is asked for while the last level is still being left.
  co_await _leaving;
  co_await SceneService::ChangeScene(SceneNames::MetagameScene, SceneNames::InGameScene,
                                     {this, &LevelService::OnInGameLoaded});
}

void LevelService::OnInGameLoaded() {
  TimeService::RestoreTimeScale();
  LevelTracking::TrackLevelStart();
  const std::optional<LevelDataContainer> state = AppServiceField<LevelDataService>()->TryLoadStartingState();
  TimeService::StartLevelDurationTimer(state ? state->levelDuration : 0.f);
  _lastStartedGameMode->OnInGameLoaded();
}

void LevelService::ExitLevel() {
  if (IsChangingScene()) return;

  TimeService::RestoreTimeScale();
  _leaving = SceneService::ChangeScene(SceneNames::InGameScene, SceneNames::MetagameScene);
  if (_lastStartedGameMode) _lastStartedGameMode->OnExitLevel();
}

}  // namespace app
