#pragma once

#include "app/ids/IdContainer.h"
#include "app/ids/Names.h"
#include "app/level/Level.h"

namespace ingame {

struct UnitDiedEvent;

/// Wins the level when its last wave has ended.
class ClearAllWaves final : public Object, public ILevelWonCondition {
 public:
  void Initialize(ILevelWonHandler& handler) override;
  void Dispose() override;

 private:
  void Win();

  /// Unscaled seconds until the result window.
  float ingameWindowDelay = 0.f;
  ILevelWonHandler* _wonHandler = nullptr;

  FIELDS(Within(ingameWindowDelay, 0, 60))
};

/// Loses the level when a unit of one category dies, for the reason that goes with that category.
class UnitDied : public Object, public ILevelFailedCondition {
 public:
  /// The categories whose unit's death can lose a level, each with the reason that it is lost for, which the result
  /// window shows. Abort is no unit's.
  static constexpr std::pair<std::string_view, std::string_view> FailReasonOfCategory[] = {
      {IdContainer::UnitCategory::Hero, IdContainer::Level::LevelFailReason::HeroDied},
      {IdContainer::UnitCategory::TownHouse, IdContainer::Level::LevelFailReason::TownHouseDied}};

  void Initialize(ILevelFailHandler& handler) override;
  void Dispose() override;
  void Check() const override;

 protected:
  virtual void OnUnitDied() { LevelFailed(); }

  /// Does nothing once the level has ended.
  void LevelFailed();

  UnitCategoryName unitCategoryId;

 private:
  void HandleUnitDied(const UnitDiedEvent& event);

  app::FailReasonName levelFailReason;

  /// Unscaled seconds until the result window.
  float ingameWindowDelay = 0.f;
  ILevelFailHandler* _gameMode = nullptr;

  FIELDS(Within(ingameWindowDelay, 0, 60), unitCategoryId, levelFailReason)
};

/// The same, but only once a revive has been declined or cannot be offered.
class ReviveFailedAfterUnitDied final : public UnitDied {
  void OnUnitDied() override;
};

}  // namespace ingame
