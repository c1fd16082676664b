#include "app/objectives/ObjectiveGroups.h"

#include "app/ids/ValueContainers.h"
#include "sdk/events/EventBus.h"
#include "sdk/time/TimeService.h"

namespace app {

REGISTER_TYPE(ObjectiveGroup, TimedObjectiveGroup, DelayedActivationObjectiveGroup);

namespace {

constexpr auto Context = SafeSaveDataContext::Objective;
constexpr int LoginChainLength = 7;

struct TimedObjectiveGroupSaveData : IEncryptedSaveData {
  DateTimeSaveData startDate;
  DateTimeSaveData expirationDate;

  FIELDS(startDate, expirationDate)
};

struct DelayedObjectiveSaveData : IEncryptedSaveData {
  int count = 0;
  DateTimeSaveData claimLoginDay;

  FIELDS(count, claimLoginDay)
};

DateTime UtcToday() { return TimeService::GetUtcTime().Date(); }

DelayedObjectiveSaveData SaveChain(const std::string& groupId, int count, DateTime claimLoginDay) {
  const DelayedObjectiveSaveData record{{}, count, DateTimeSaveData(claimLoginDay)};
  SaveService::Save(Context, groupId, record);
  return record;
}

DelayedObjectiveSaveData GetOrCreateChain(const std::string& groupId) {
  const auto record = SaveService::TryLoad<DelayedObjectiveSaveData>(Context, groupId);
  return record ? *record : SaveChain(groupId, 0, UtcToday());
}

}  // namespace

std::vector<ObjectiveData> BaseObjectiveGroupConfig::GetObjectiveData() const {
  std::vector<ObjectiveData> all;
  for (std::size_t i = 0; i < objectives.size(); ++i) {
    if (auto data = objectives[i]->GetData(id, std::to_string(i))) all.push_back(std::move(*data));
  }
  return all;
}

bool BaseObjectiveGroupConfig::CanCollectRewards() const {
  return std::ranges::any_of(
      objectives, [](const auto& objective) { return objective->State() == ObjectiveState::CanCollectRewards; });
}

void BaseObjectiveGroupConfig::Check() const {
  for (const auto& objective : objectives) {
    if (!objective || !objective->Requirement() || objective->GetRequirementDatas().empty()) {
      throw ContentError("every objective needs a requirement and at least one step");
    }
  }
}

void BaseObjectiveGroupConfig::InitializeObjectives(std::size_t lastActive,
                                                    const BaseObjective::Milestones& milestones) {
  for (std::size_t i = 0; i < objectives.size(); ++i) {
    objectives[i]->Initialize(id, std::to_string(i), /*isActive=*/i <= lastActive, milestones);
  }
}

void BaseObjectiveGroupConfig::DisposeObjectives() {
  for (const auto& objective : objectives) objective->Dispose();
}

void BaseObjectiveGroupConfig::DisposeObjectivesAndSaveData() {
  for (std::size_t i = 0; i < objectives.size(); ++i) objectives[i]->DeleteSaveData(id, std::to_string(i));
}

void TimedObjectiveGroup::Initialize() {
  EventBus<NewDayEvent>::Register({this, &TimedObjectiveGroup::OnDateChanged});
  CheckExpiration(UtcToday());
  InitializeObjectives();
}

void TimedObjectiveGroup::Dispose() {
  _expirationDate = {};
  EventBus<NewDayEvent>::Deregister({this, &TimedObjectiveGroup::OnDateChanged});
  DisposeObjectives();
}

void TimedObjectiveGroup::OnDateChanged(const NewDayEvent& event) {
  if (CheckExpiration(event.Today)) InitializeObjectives();
}

bool TimedObjectiveGroup::CheckExpiration(DateTime today) {
  if (const auto record = SaveService::TryLoad<TimedObjectiveGroupSaveData>(Context, Id())) {
    _expirationDate = record->expirationDate.ParsedDateTime();
  } else {
    StartPeriod();
  }
  if (today < _expirationDate) return false;

  DisposeObjectivesAndSaveData();
  StartPeriod();
  return true;
}

void TimedObjectiveGroup::StartPeriod() {
  const std::chrono::weekday firstDay(static_cast<unsigned>(startDay));
  const DateTime start = isWeekly ? StartOfWeek(UtcToday(), firstDay) : UtcToday();
  _expirationDate = start + std::chrono::days(isWeekly ? retention * 7 : retention);
  SaveService::Save(Context, Id(),
                    TimedObjectiveGroupSaveData{{}, DateTimeSaveData(start), DateTimeSaveData(_expirationDate)});
}

void DelayedActivationObjectiveGroup::Initialize() {
  EventBus<NewDayEvent>::Register({this, &DelayedActivationObjectiveGroup::StartDay});
  StartDay();
}

void DelayedActivationObjectiveGroup::Dispose() {
  DisposeObjectives();
  EventBus<NewDayEvent>::Deregister({this, &DelayedActivationObjectiveGroup::StartDay});
}

void DelayedActivationObjectiveGroup::StartDay() {
  if (Objectives().empty()) return;

  const DelayedObjectiveSaveData chain = GetOrCreateChain(Id());
  if (chain.count >= LoginChainLength && TimeService::GetUtcTime() >= chain.claimLoginDay.ParsedDateTime()) {
    SaveChain(Id(), 0, UtcToday());
    DisposeObjectivesAndSaveData();
  } else {
    DisposeObjectives();
  }
  InitializeObjectives(static_cast<std::size_t>(chain.count) % Objectives().size(),
                       {.onCompleted = {this, &DelayedActivationObjectiveGroup::ActivateNextObjective}});
}

void DelayedActivationObjectiveGroup::ActivateNextObjective() {
  SaveChain(Id(), GetOrCreateChain(Id()).count + 1, UtcToday() + std::chrono::days(1));
}

}  // namespace app
