#pragma once

#include "app/level/GameModeBase.h"

namespace app {

/// Owns the game modes, and leads from the meta game into a level and back.
class LevelService final : public BaseService, public IAppService {
 public:
  /// Logs an error when there is none.
  IGameMode* TryGetGameMode(GameModeId gameModeId) const;

  /// Quietly null when there is none, or it is no T.
  template <class T>
  T* TryGetGameMode(GameModeId gameModeId) const {
    const auto found = _gameModeDict.find(gameModeId);
    return found != _gameModeDict.end() ? dynamic_cast<T*>(found->second) : nullptr;
  }

  /// -1 for an unknown mode.
  int GetProgressIndex(GameModeId gameModeId) const;
  bool TryUnlockGameMode(GameModeId gameModeId);
  bool IsFirstSession() const;
  /// Refuses, at `gameModes`, a service that has no mode of the id, which the code asks for as `askedBy` says.
  void RefuseWithoutMode(GameModeId gameModeId, std::string_view askedBy) const;
  /// Refuses, at its gameModeId, an action that opens a mode which the first session (starting in `startMode`) or
  /// another action opens too, while a mode that starts locked is opened by nothing.
  void RefuseModeOpenedTwice(GameModeId startMode) const;

  /// These stay set after the level is left, so that the meta game can read its result.
  IGameMode* LastStartedGameMode() const { return _lastStartedGameMode; }
  const Level* LastStartedLevel() const;
  int GetTotalWaveCount() const;

  /// Starts after `delay` unscaled seconds. Nothing is paid for a level that cannot be played, or during another start.
  void TryPayForLevelThenStart(GameModeId gameModeId, int selectionIndex, float delay);
  void StartLevel(GameModeId gameModeId, int selectionIndex);
  void ExitLevel();
  /// From a start that has been paid for, through its delay, to the loaded level, and while a level is left.
  bool IsChangingScene() const { return !_delayedStart.IsDone() || !_entering.IsDone() || !_leaving.IsDone(); }

 private:
  void Initialize() override;
  void Dispose() override;
  void Check() const override;
  void RefuseLevelsOfTwoModes() const;
  Task<> StartLevelAfter(float delay, GameModeId gameModeId, int selectionIndex);
  Task<> EnterLevelScene();
  void OnInGameLoaded();

  std::vector<GameModeBase*> gameModes;
  std::map<GameModeId, IGameMode*> _gameModeDict;
  IGameMode* _lastStartedGameMode = nullptr;
  Task<> _delayedStart;
  Task<> _entering;
  Task<> _leaving;

  FIELDS_WITH(BaseService, Required(gameModes))
};

}  // namespace app
