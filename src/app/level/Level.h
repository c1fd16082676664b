#pragma once

#include "sdk/Prelude.h"

namespace app {

class Level;
class LevelConfig;
class IRewardDropInstruction;
enum class GameModeId;

enum class LevelType { Normal, HeroSurvival, HeroSurvivalTower, Surrounded, Boss };

/// Something a game mode does at a moment of its life. The four markers say in which of its lists an action may stand.
struct ILevelAction {
  virtual ~ILevelAction() = default;
  virtual void Invoke(const Level& level) = 0;
};

/// Runs when a game mode is unlocked.
struct IGameModeUnlockAction : virtual ILevelAction {};
/// Runs when a level has been loaded.
struct ILevelLoadedAction : virtual ILevelAction {};
/// Runs when a level ends: won, lost or given up.
struct ILevelResolvedAction : virtual ILevelAction {};
/// Runs when a level is unlocked.
struct ILevelUnlockedAction : virtual ILevelAction {};

/// An action that names a level of the main mode by its index, counting from 0: content-check refuses one past them.
struct INamesMainLevel {
  virtual ~INamesMainLevel() = default;
  virtual const int& MainLevelIndex() const = 0;
};

/// An action that opens a game mode. content-check follows the openings from the mode that the first session starts
/// in, each of the others being opened by one action.
struct IOpensGameMode {
  virtual ~IOpensGameMode() = default;
  virtual const GameModeId& OpenedModeId() const = 0;
};

/// An entry in a game mode's list of levels.
class Level final : public Asset {
 public:
  std::string ConfigName() const;
  void OnResolved() const;
  void Check() const override;

  const LevelConfig* levelConfig = nullptr;
  std::vector<std::shared_ptr<IRewardDropInstruction>> itemDropInstructions;
  std::string gameDesignNotes;
  std::vector<std::shared_ptr<ILevelAction>> levelResolvedActions;
  LevelType levelType = LevelType::Normal;

  FIELDS(levelConfig, itemDropInstructions, gameDesignNotes, Distinct(levelResolvedActions), levelType)
};

/// Is told that the level is won.
struct ILevelWonHandler {
  virtual ~ILevelWonHandler() = default;
  virtual void LevelWon() = 0;
};

/// Is told that the level is lost, and why.
struct ILevelFailHandler {
  virtual ~ILevelFailHandler() = default;
  virtual void LevelFail(std::string_view reason) = 0;
};

/// The end conditions are armed while a level is being played, and the first that fires ends it.
struct ILevelWonCondition {
  virtual ~ILevelWonCondition() = default;
  virtual void Initialize(ILevelWonHandler& handler) = 0;
  virtual void Dispose() = 0;
};

struct ILevelFailedCondition {
  virtual ~ILevelFailedCondition() = default;
  virtual void Initialize(ILevelFailHandler& handler) = 0;
  virtual void Dispose() = 0;

  /// Refuses, as its game mode loads, what would make it fire for the wrong thing. Throws ContentError.
  virtual void Check() const {}
};

}  // namespace app
