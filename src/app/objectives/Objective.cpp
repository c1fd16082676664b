/*
 * Counts progress towards thresholds, keeps it in a saved record and pays out rewards on claim. A
 * requirement reports to SetSaveDataCount, which changes the record in memory, saves it and
 * derives the state from it; a claim through GainReward ends in the same step. SetState then stops
 * a requirement that is no longer needed, runs the milestone callbacks and raises
 * ObjectiveUpdatedEvent. Until Initialize has run, GainReward does nothing and GetData reads the
 * store.
 */
#include "app/objectives/Objective.h"

#include "app/ids/ValueContainers.h"
#include "sdk/events/EventBus.h"

namespace app {

REGISTER_TYPE(Objective, ChainedObjective);

namespace {

void Save(std::string_view key, const ObjectiveSaveData& record) {
  SaveService::Save(SafeSaveDataContext::Objective, key, record);
}

// Reading a key that has no record writes a zeroed one, so HasSaveData holds for it afterwards.
ObjectiveSaveData GetOrCreateSaveData(std::string_view key) {
  if (const auto record = SaveService::TryLoad<ObjectiveSaveData>(SafeSaveDataContext::Objective, key)) return *record;
  Save(key, {});
  return {};
}

}  // namespace

float ObjectiveData::Progress() const {
  if (CurrentRequirement == 0) return 1.f;
  return Clamp01(static_cast<float>(CurrentCount) / static_cast<float>(CurrentRequirement));
}

bool BaseObjective::HasSaveData() const {
  return SaveService::DoesKeyExist(SafeSaveDataContext::Objective, _saveDataKey);
}

void BaseObjective::Initialize(Callback<> onInitialized, std::string idPrefix, std::string idSuffix,
                               Callback<> onFulfilledRequirement, Callback<> onCompleted, bool isActive) {
  _idPrefix = std::move(idPrefix);
  _idSuffix = std::move(idSuffix);
  _saveDataKey = KeyFor(_idPrefix, _idSuffix);
  _onFulfilledRequirement = std::move(onFulfilledRequirement);
  _onCompleted = std::move(onCompleted);
  // None tells SetState that the next state is merely loaded, so a record that is already complete
  // runs no milestone.
  _state = ObjectiveState::None;
  _isInitialized = true;

  _record = GetOrCreateSaveData(_saveDataKey);
  // The caller decides this anew at each start, whatever flag was saved.
  _record.active = isActive;
  SaveAndSetObjectiveState();
  if (ShouldInitializeRequirements(_state)) requirement->Initialize({this, &BaseObjective::SetSaveDataCount});
  onInitialized();
}

void BaseObjective::Dispose() {
  requirement->Dispose();
  _onFulfilledRequirement = nullptr;
  _onCompleted = nullptr;
  _state = ObjectiveState::None;
  _isInitialized = false;
}

void BaseObjective::SetIdPrefix(std::string idPrefix) {
  _idPrefix = std::move(idPrefix);
  _saveDataKey = KeyFor(_idPrefix, _idSuffix);
  if (_isInitialized) _record = GetOrCreateSaveData(_saveDataKey);
}

void BaseObjective::DeleteSaveData(std::string_view prefix, std::string_view suffix) {
  Dispose();
  // The record in memory keeps its old values; the next Initialize loads the zeroed one.
  Save(KeyFor(prefix, suffix), {});
}

void BaseObjective::GainReward() {
  if (!_isInitialized) return;
  // Asked of the record and not of _state, which SetIdPrefix leaves as it was.
  if (GetStateFromSaveData(_record) == ObjectiveState::CanCollectRewards) {
    // A reward may itself be counted by this objective, which changes the record meanwhile.
    for (const auto& reward : GetCurrentRequirementCountAndReward(_record).rewards) reward->Gain();
    // Raised on the live record after the rewards, so that a count which they added is kept.
    ++_record.rewardsGranted;
  }
  SaveAndSetObjectiveState();
}

std::optional<ObjectiveData> BaseObjective::GetData(std::string_view prefix, std::string_view suffix) {
  if (!_isInitialized && prefix.empty() && suffix.empty()) return std::nullopt;

  const std::string key = _isInitialized ? _saveDataKey : KeyFor(prefix, suffix);
  const ObjectiveSaveData record = _isInitialized ? _record : GetOrCreateSaveData(key);
  return ObjectiveData{
      .SaveDataKey = key,
      .State = GetStateFromSaveData(record),
      .RequirementName = Id(),
      .CurrentCount = static_cast<int>(record.count),
      .CurrentRequirement = static_cast<int>(GetRequirementCount(record)),
      .RequirementData = GetRequirementDatas(),
      .ClaimedRewards = record.rewardsGranted,
      .Rewards = GetCurrentRequirementCountAndReward(record).rewards,
      .ClaimRewards = _isInitialized ? Callback<>(this, &BaseObjective::GainReward) : nullptr,
  };
}

bool BaseObjective::IsComplete(const ObjectiveSaveData& record) const {
  return record.rewardsGranted >= MaxRewardsCount();
}

std::uint64_t BaseObjective::GetRequirementCount(const ObjectiveSaveData& record) const {
  return GetCurrentRequirementCountAndReward(record).count;
}

const RequirementData& BaseObjective::GetCurrentRequirementCountAndReward(const ObjectiveSaveData& record) const {
  // Needs at least one step. With 3 steps, 0 to 2 rewards granted pick steps 0 to 2, and 3 or more
  // stay on the last one, for a finished or a looping chain.
  return GetRequirementDatas()[std::clamp(record.rewardsGranted, 0, MaxRewardsCount() - 1)];
}

ObjectiveState BaseObjective::GetStateFromSaveData(const ObjectiveSaveData& record) const {
  // Tested before the active flag, so a finished objective stays Completed when its group marks it
  // inactive.
  if (IsComplete(record)) return ObjectiveState::Completed;
  if (!record.active) return _isInitialized ? ObjectiveState::Initialized : ObjectiveState::None;
  return record.count >= GetRequirementCount(record) ? ObjectiveState::CanCollectRewards : ObjectiveState::Active;
}

std::string BaseObjective::KeyFor(std::string_view prefix, std::string_view suffix) const {
  return fmt::format("{}{}{}", prefix, Id(), suffix);
}

void BaseObjective::SetSaveDataCount(std::uint64_t count, bool replaceIfBigger) {
  // From a count of 10, a report of 7 gives 10 when it may only replace, and 17 when it adds.
  _record.count = replaceIfBigger ? std::max(_record.count, count) : _record.count + count;
  SaveAndSetObjectiveState();
}

void BaseObjective::SaveAndSetObjectiveState() {
  Save(_saveDataKey, _record);
  SetState(GetStateFromSaveData(_record));
}

void BaseObjective::SetState(ObjectiveState state) {
  if (!ShouldInitializeRequirements(state)) requirement->Dispose();
  if (_state != ObjectiveState::None) {
    // The callback is emptied before it runs, so it cannot run twice; meanwhile _state still holds
    // the earlier state.
    if (state == ObjectiveState::Completed) std::exchange(_onCompleted, nullptr)();
    if (state == ObjectiveState::CanCollectRewards) std::exchange(_onFulfilledRequirement, nullptr)();
  }
  _state = state;
  EventBus<ObjectiveUpdatedEvent>::Raise({this, state});
}

bool ChainedObjective::ShouldInitializeRequirements(ObjectiveState state) const {
  return state == ObjectiveState::Active || state == ObjectiveState::CanCollectRewards;
}

bool ChainedObjective::IsComplete(const ObjectiveSaveData& record) const {
  return !loopLastRequirement && BaseObjective::IsComplete(record);
}

std::uint64_t ChainedObjective::GetRequirementCount(const ObjectiveSaveData& record) const {
  // With 3 steps, the last at 50, 4 rewards granted give 1 loop and a threshold of 100, and 5 give
  // 150.
  const int loops = loopLastRequirement ? std::max(record.rewardsGranted - MaxRewardsCount(), 0) : 0;
  return BaseObjective::GetRequirementCount(record) * static_cast<std::uint64_t>(loops + 1);
}

}  // namespace app
