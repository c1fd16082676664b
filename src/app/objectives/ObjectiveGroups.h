#pragma once

#include "app/objectives/Objective.h"
#include "sdk/time/Events.h"

namespace app {

/// Objectives that are started, and started over, together. An objective's position in the list is part of its save
/// key: add new ones at the end, and never reorder.
class BaseObjectiveGroupConfig : public Asset {
 public:
  const std::string& Id() const { return id; }
  const std::vector<std::shared_ptr<IObjective>>& Objectives() const { return objectives; }

  virtual void Initialize() { InitializeObjectives(); }
  virtual void Dispose() { DisposeObjectives(); }

  std::vector<ObjectiveData> GetObjectiveData() const;
  bool CanCollectRewards() const;

  void Check() const override;

 protected:
  /// Activates the objectives up to that index.
  void InitializeObjectives(std::size_t lastActive = SIZE_MAX, const BaseObjective::Milestones& milestones = {});
  void DisposeObjectives();
  void DisposeObjectivesAndSaveData();

 private:
  std::vector<std::shared_ptr<IObjective>> objectives;
  std::string id;

  FIELDS(objectives, id)
};

using IObjectiveGroup = BaseObjectiveGroupConfig;

/// Always active and never reset.
class ObjectiveGroup final : public BaseObjectiveGroupConfig {};

/// Starts over every so many UTC days or weeks. Rewards not claimed by then are lost.
class TimedObjectiveGroup final : public BaseObjectiveGroupConfig {
 public:
  enum class Day { Sunday, Monday, Tuesday, Wednesday, Thursday, Friday, Saturday };

  void Initialize() override;
  void Dispose() override;

  DateTime ExpirationDate() const { return _expirationDate; }

 private:
  void OnDateChanged(const NewDayEvent& event);

  /// True when the period had run out, and a new one has begun.
  bool CheckExpiration(DateTime today);
  void StartPeriod();

  int retention = 1;
  bool isWeekly = false;
  Day startDay = Day::Sunday;

  DateTime _expirationDate;

  FIELDS_WITH(BaseObjectiveGroupConfig, retention, isWeekly, startDay)
};

/// The login chain: claiming one day opens the next, from the next day or start on. It waits through missed days, and
/// starts over on the day after the seventh claim.
class DelayedActivationObjectiveGroup final : public BaseObjectiveGroupConfig {
 public:
  void Initialize() override;
  void Dispose() override;

 private:
  void StartDay();
  void ActivateNextObjective();
};

}  // namespace app
