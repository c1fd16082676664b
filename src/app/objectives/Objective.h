#pragma once

#include "app/gainables/IGainable.h"
#include "app/objectives/Requirement.h"
#include "sdk/save/SaveService.h"

namespace app {

enum class ObjectiveState { None, Initialized, Active, CanCollectRewards, Completed };

/// One step of an objective. Its count is a threshold on the running total, which claiming never lowers.
struct RequirementData {
  std::uint64_t count = 0;
  Gainables rewards;

  FIELDS(Within(count, 1, 1000000000), rewards)
};

struct ObjectiveSaveData : IEncryptedSaveData {
  std::uint64_t count = 0;
  int rewardsGranted = 0;
  bool active = false;

  FIELDS(count, rewardsGranted, active)
};

/// What a view knows of an objective, as of the moment it asked.
struct ObjectiveData {
  /// From 0 to 1. Asking for nothing counts as done.
  float Progress() const;
  /// The count, but no further than the goal: a chain counts on while a step waits to be claimed.
  int ShownCount() const { return std::min(CurrentCount, CurrentRequirement); }

  std::string SaveDataKey;
  ObjectiveState State = ObjectiveState::None;
  std::string RequirementName;
  int CurrentCount = 0;
  int CurrentRequirement = 0;
  std::span<const app::RequirementData> RequirementData;
  int ClaimedRewards = 0;
  std::span<const std::shared_ptr<IGainable>> Rewards;
  Callback<> ClaimRewards;  ///< Empty while the objective is not initialized.
};

/// A count to reach across sessions, paid out when the player claims it. Its group names its record and says whether
/// it is active; its state always follows from that record. The record is kept in memory and written through, so that
/// counting in the middle of a fight deciphers nothing.
class BaseObjective : public Object {
 public:
  std::string Id() const { return requirement->Id(); }
  const IRequirement* Requirement() const { return requirement.get(); }
  const std::string& SaveDataKey() const { return _saveDataKey; }
  bool HasSaveData() const;
  ObjectiveState State() const { return _state; }

  /// Loads the record under prefix, id and suffix, and starts counting if the state asks for it. The two milestones
  /// run at most once each, and never for a state that was merely loaded; `onInitialized` runs last.
  void Initialize(Callback<> onInitialized, std::string idPrefix, std::string idSuffix,
                  Callback<> onFulfilledRequirement, Callback<> onCompleted, bool isActive);
  void Dispose();

  /// Moves the objective to the record under another prefix. The state follows at the next change.
  void SetIdPrefix(std::string idPrefix);

  /// Disposes the objective and zeroes its record.
  void DeleteSaveData(std::string_view prefix, std::string_view suffix);

  /// Claims the current step if it has been reached.
  void GainReward();

  /// An objective that is not initialized is read under the prefix and suffix, and gives nothing without them.
  std::optional<ObjectiveData> GetData(std::string_view prefix = {}, std::string_view suffix = {});

  virtual std::span<const RequirementData> GetRequirementDatas() const = 0;

 protected:
  virtual bool ShouldInitializeRequirements(ObjectiveState state) const = 0;
  virtual bool IsComplete(const ObjectiveSaveData& record) const;
  virtual std::uint64_t GetRequirementCount(const ObjectiveSaveData& record) const;

  int MaxRewardsCount() const { return static_cast<int>(GetRequirementDatas().size()); }

 private:
  const RequirementData& GetCurrentRequirementCountAndReward(const ObjectiveSaveData& record) const;
  ObjectiveState GetStateFromSaveData(const ObjectiveSaveData& record) const;
  std::string KeyFor(std::string_view prefix, std::string_view suffix) const;
  void SetSaveDataCount(std::uint64_t count, bool replaceIfBigger);
  void SaveAndSetObjectiveState();
  void SetState(ObjectiveState state);

  std::shared_ptr<IRequirement> requirement;

  std::string _idPrefix;
  std::string _idSuffix;
  std::string _saveDataKey;
  ObjectiveSaveData _record;
  bool _isInitialized = false;
  ObjectiveState _state = ObjectiveState::None;
  Callback<> _onFulfilledRequirement;
  Callback<> _onCompleted;

  FIELDS(Required(requirement))
};

using IObjective = BaseObjective;

/// A single goal, which stops counting once it is reached.
class Objective final : public BaseObjective {
 public:
  std::span<const RequirementData> GetRequirementDatas() const override { return {&currentRequirementData, 1}; }

 private:
  bool ShouldInitializeRequirements(ObjectiveState state) const override { return state == ObjectiveState::Active; }

  RequirementData currentRequirementData;

  FIELDS_WITH(BaseObjective, currentRequirementData)
};

/// Goals with rising thresholds on one count, which runs on while a step waits to be claimed. A looping chain never
/// ends: after its last step it asks for once, twice, three times that step's count.
class ChainedObjective final : public BaseObjective {
 public:
  std::span<const RequirementData> GetRequirementDatas() const override { return chain; }
  bool LoopsLastRequirement() const { return loopLastRequirement; }

 private:
  bool ShouldInitializeRequirements(ObjectiveState state) const override;
  bool IsComplete(const ObjectiveSaveData& record) const override;
  std::uint64_t GetRequirementCount(const ObjectiveSaveData& record) const override;

  std::vector<RequirementData> chain;
  bool loopLastRequirement = false;

  FIELDS_WITH(BaseObjective, Rising(Required(chain), "count"), loopLastRequirement)
};

/// An objective has set its state, whether or not it changed. Its record is already saved.
struct ObjectiveUpdatedEvent {
  Ref<IObjective> Objective;
  ObjectiveState State = ObjectiveState::None;
};

}  // namespace app
