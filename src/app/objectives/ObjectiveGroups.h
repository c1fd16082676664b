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
  /// The objectives that have finished initializing, by id.
  const std::map<std::string, IObjective*, std::less<>>& InitializedObjectives() const {
    return _initializedObjectives;
  }

  /// Starts the objectives afresh, then runs `onInitialized`. No kind of group fails, so `onFail` never runs.
  virtual void Initialize(Callback<> onInitialized, Callback<> onFail);
  virtual void Dispose();

  std::vector<ObjectiveData> GetObjectiveData() const;
  bool CanCollectRewards() const;

  void Check() const override;

 protected:
  virtual void InitializeObjectives() = 0;
  /// Initializes every objective, activating those up to that index, and registers each.
  void InitializeEach(std::size_t lastActive = SIZE_MAX, const Callback<>& onCompleted = nullptr);
  void RegisterInitializedObjectives(IObjective& objective) { _initializedObjectives[objective.Id()] = &objective; }
  void DisposeObjectives();
  void DisposeObjectivesAndSaveData();

 private:
  std::vector<std::shared_ptr<IObjective>> objectives;
  std::string id;

  std::map<std::string, IObjective*, std::less<>> _initializedObjectives;

  FIELDS(objectives, id)
};

using IObjectiveGroup = BaseObjectiveGroupConfig;

/// Always active and never reset.
class ObjectiveGroup final : public BaseObjectiveGroupConfig {
 public:
  /// Claims the initialized objective of that id, if it can be claimed.
  void GainReward(std::string_view objectiveId);
  void GainReward(const IObjective& objective) { GainReward(objective.Id()); }

 private:
  void InitializeObjectives() override { InitializeEach(); }
};

/// Starts over every so many UTC days or weeks. Rewards not claimed by then are lost.
class TimedObjectiveGroup final : public BaseObjectiveGroupConfig {
 public:
  enum class Day { Sunday, Monday, Tuesday, Wednesday, Thursday, Friday, Saturday };

  void Initialize(Callback<> onInitialized, Callback<> onFail) override;
  void Dispose() override;

  DateTime ExpirationDate() const { return _expirationDate; }
  /// How often it starts over, "every day" or "every week from Monday".
  std::string Period() const;
  /// A field in which two groups' periods differ: its name, and its value in each, with that value as content spells
  /// it.
  struct PeriodField {
    std::string_view name;
    const void* own = nullptr;
    Json ownSpelt;
    const void* others = nullptr;
    Json othersSpelt;
  };
  /// Where it starts over on other days than `other`, the field that says so.
  std::optional<PeriodField> PeriodFieldApartFrom(const TimedObjectiveGroup& other) const;

 private:
  void InitializeObjectives() override { InitializeEach(); }
  void Check() const override;
  void OnDateChanged(const NewDayEvent& event);

  /// True when the period had run out, and a new one has begun.
  bool CheckExpiration(DateTime today);
  void StartPeriod();
  /// The first day of the period that takes in that day.
  DateTime PeriodStart(DateTime day) const;
  std::chrono::days Length() const;
  /// The most points of a kind that the quests of every group can pay within one of its periods, and the files of
  /// those that pay them; nothing where a group that never starts over, or a chain that loops, pays them.
  std::optional<std::pair<std::uint64_t, std::vector<std::string>>> MostPointsInAPeriod(
      const std::string& points) const;

  /// Days, or weeks. The group is timed by it, so a group that becomes a timed one must say it.
  int retention = 1;
  bool isWeekly = false;
  Day startDay = Day::Sunday;

  Callback<> _onFail;
  Callback<> _onInitialized;
  DateTime _expirationDate;

  FIELDS_WITH(BaseObjectiveGroupConfig, Within(Required(retention), 1, 3650), isWeekly, startDay)
};

/// The login chain: claiming one day opens the next, from the next day or start on. It waits through missed days, and
/// starts over on the day after the seventh claim.
class DelayedActivationObjectiveGroup final : public BaseObjectiveGroupConfig {
 public:
  /// The days of the chain: it starts over after this many claims, and the login tab has a tile for each.
  static constexpr std::size_t ChainLength = 7;

  void Initialize(Callback<> onInitialized, Callback<> onFail) override;
  void Dispose() override;

 private:
  void InitializeObjectives() override;
  /// One objective a day of the chain: a day beyond it has no tile and is never reached before the chain starts over,
  /// and a chain short of it starts over only after claims that it has no days for.
  void Check() const override;
  void ActivateNextObjective();
};

}  // namespace app
