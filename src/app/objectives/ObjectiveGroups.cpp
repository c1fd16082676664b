/*
 * Runs lists of objectives as groups, deciding which are active and when their records start
 * again. InitializeEach loads the objectives under the group's id and their positions, and
 * registers each once it has loaded. TimedObjectiveGroup zeroes the records when its period has
 * expired; DelayedActivationObjectiveGroup unlocks one more objective for each completed one and
 * starts over after a full chain. Both keep a record of their own under the group id and listen to
 * NewDayEvent from Initialize to Dispose. The Check methods refuse content that these steps could
 * not handle or a player could not reach.
 */
#include "app/objectives/ObjectiveGroups.h"

#include "app/gainables/Gainables.h"
#include "app/ids/ValueContainers.h"
#include "app/objectives/Requirement.h"
#include "sdk/events/EventBus.h"
#include "sdk/time/StoredTime.h"
#include "sdk/time/TimeService.h"

namespace app {

REGISTER_TYPE(ObjectiveGroup, TimedObjectiveGroup, DelayedActivationObjectiveGroup);

namespace {

constexpr auto Context = SafeSaveDataContext::Objective;
constexpr int LoginChainLength = static_cast<int>(DelayedActivationObjectiveGroup::ChainLength);

struct TimedObjectiveGroupSaveData : IEncryptedSaveData {
  DateTimeSaveData startDate;
  DateTimeSaveData expirationDate;

  FIELDS(startDate, expirationDate)
};

// The count is of objectives completed in this run of the chain. The day is today for a new chain,
// and later the day after the last completion.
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

/// The day after the last claim, or after the day that the clock, put back since, counts it as.
DateTime StartOverDay(const DelayedObjectiveSaveData& chain) {
  const std::chrono::days day{1};
  // A claim on the 10th stores the 11th. The step back asks StoredTime about the 10th itself, and
  // the step forward gives the 11th again unless the clock was put back.
  return StoredTime::Day(chain.claimLoginDay.ParsedDateTime() - day) + day;
}

DelayedObjectiveSaveData GetOrCreateChain(const std::string& groupId) {
  const auto record = SaveService::TryLoad<DelayedObjectiveSaveData>(Context, groupId);
  return record ? *record : SaveChain(groupId, 0, UtcToday());
}

}  // namespace

std::vector<ObjectiveData> BaseObjectiveGroupConfig::GetObjectiveData() const {
  std::vector<ObjectiveData> all;
  for (std::size_t i = 0; i < objectives.size(); ++i) {
    // Id and position form the same key as in InitializeEach, so an objective that is not
    // initialized can be read too. Moving an objective within the list points it at another
    // record.
    if (auto data = objectives[i]->GetData(id, std::to_string(i))) all.push_back(std::move(*data));
  }
  return all;
}

bool BaseObjectiveGroupConfig::CanCollectRewards() const {
  return std::ranges::any_of(
      objectives, [](const auto& objective) { return objective->State() == ObjectiveState::CanCollectRewards; });
}

// Initializing an objective uses its requirement and its first step untested, so both must be
// there.
void BaseObjectiveGroupConfig::Check() const {
  for (std::size_t i = 0; i < objectives.size(); ++i) {
    const auto& objective = objectives[i];
    if (!objective || !objective->Requirement() || objective->GetRequirementDatas().empty()) {
      Assets::RefuseValue(&objectives[i], fmt::format("objectives.{}", i),
                          "every objective needs a requirement and at least one step");
    }
  }
}

void BaseObjectiveGroupConfig::Initialize(Callback<> onInitialized, Callback<> /*onFail*/) {
  // Old registrations go first, as a group may be initialized again without a Dispose, for a new
  // period.
  _initializedObjectives.clear();
  InitializeObjectives();
  onInitialized();
}

void BaseObjectiveGroupConfig::Dispose() {
  DisposeObjectives();
  _initializedObjectives.clear();
}

void BaseObjectiveGroupConfig::InitializeEach(std::size_t lastActive, const Callback<>& onCompleted) {
  for (std::size_t i = 0; i < objectives.size(); ++i) {
    const std::shared_ptr<IObjective>& objective = objectives[i];
    const Callback<> onInitialized{this, [this, objective] { RegisterInitializedObjectives(*objective); }};
    // With lastActive 2, objectives 0 to 2 are active and the later ones wait.
    objective->Initialize(onInitialized, id, std::to_string(i), nullptr, onCompleted, /*isActive=*/i <= lastActive);
  }
}

// Every objective, not only the registered ones: two of the same id would leave one of them listening.
void BaseObjectiveGroupConfig::DisposeObjectives() {
  for (const auto& objective : objectives) objective->Dispose();
}

void BaseObjectiveGroupConfig::DisposeObjectivesAndSaveData() {
  // Must use the same id and positions as InitializeEach, or the old records would live on under
  // their keys.
  for (std::size_t i = 0; i < objectives.size(); ++i) objectives[i]->DeleteSaveData(id, std::to_string(i));
  _initializedObjectives.clear();
}

void ObjectiveGroup::GainReward(std::string_view objectiveId) {
  // An id that is not registered is passed over without an error.
  const auto found = InitializedObjectives().find(objectiveId);
  if (found != InitializedObjectives().end()) found->second->GainReward();
}

void TimedObjectiveGroup::Initialize(Callback<> onInitialized, Callback<> onFail) {
  // Kept for OnDateChanged, which initializes the group again when a new period starts.
  _onInitialized = std::move(onInitialized);
  _onFail = std::move(onFail);
  EventBus<NewDayEvent>::Register({this, &TimedObjectiveGroup::OnDateChanged});
  // Has to come before the objectives are initialized, so that they load the zeroed records of a
  // new period. The result is not needed, as they are initialized next in either case.
  CheckExpiration(UtcToday());
  BaseObjectiveGroupConfig::Initialize(_onInitialized, _onFail);
}

void TimedObjectiveGroup::Dispose() {
  _onInitialized = nullptr;
  _onFail = nullptr;
  _expirationDate = {};
  EventBus<NewDayEvent>::Deregister({this, &TimedObjectiveGroup::OnDateChanged});
  BaseObjectiveGroupConfig::Dispose();
}

void TimedObjectiveGroup::OnDateChanged(const NewDayEvent& event) {
  if (CheckExpiration(event.Today)) BaseObjectiveGroupConfig::Initialize(_onInitialized, _onFail);
}

// Tells whether the records were zeroed for a new period, after which the caller must initialize
// the objectives again. A first run starts a period but gives false, and leaves the objectives
// alone.
bool TimedObjectiveGroup::CheckExpiration(DateTime today) {
  const auto record = SaveService::TryLoad<TimedObjectiveGroupSaveData>(Context, Id());
  if (!record) {
    StartPeriod();
    return false;
  }
  // A period that the clock has gone back before ends one length after the day it counts as.
  const DateTime start = record->startDate.ParsedDateTime();
  const DateTime readStart = StoredTime::Day(start);
  // Where the two starts agree, the saved end holds. If a 1-day period is counted as the 10th
  // instead, it ends on the 11th, whatever end was saved.
  _expirationDate = readStart == start ? record->expirationDate.ParsedDateTime() : PeriodStart(readStart) + Length();
  if (today < _expirationDate) return false;

  // A period that has run already does not run again when the clock is moved back to it: its quests go on to its end.
  const DateTime periodStart = PeriodStart(today);
  if (!StoredTime::CountNewPeriod(Id(), start, periodStart, Length())) {
    // Just the field moves; the group's saved dates are not rewritten here.
    _expirationDate = periodStart + Length();
    return false;
  }
  DisposeObjectivesAndSaveData();
  StartPeriod();
  return true;
}

DateTime TimedObjectiveGroup::PeriodStart(DateTime day) const {
  // A day group starts on the day asked about, whatever its retention, which affects the length
  // and not the start.
  return isWeekly ? StartOfWeek(day, std::chrono::weekday(static_cast<unsigned>(startDay))) : day.Date();
}

void TimedObjectiveGroup::Check() const {
  BaseObjectiveGroupConfig::Check();
  // Its counts start again with each period, so none may ask for more than a player could do in one.
  constexpr std::uint64_t MostInADay = 1000000;
  const auto days = static_cast<std::uint64_t>(Length().count());
  // A weekly group with a retention of 1 has 7 days, so a step may ask for up to 7000000.
  const std::uint64_t most = MostInADay * days;
  const std::string period = days == 1 ? "day" : fmt::format("{} days", days);
  for (const auto& objective : Objectives()) {
    for (const RequirementData& step : objective->GetRequirementDatas()) {
      if (step.count <= most) continue;
      Assets::RefuseValue(
          &step.count, "count",
          fmt::format("{}, as the group's counts start again every {}, and a day's count is at "
                      "most {}",
                      OutOfBounds(static_cast<double>(step.count), 1, static_cast<double>(most)), period, MostInADay));
    }
  }
  // So for points: a chest that asks for more than the quests can pay in a period is never opened.
  for (const auto& objective : Objectives()) {
    const std::string* points = objective->Requirement() ? CountedObjectivePoints(*objective->Requirement()) : nullptr;
    if (!points) continue;
    const auto paid = MostPointsInAPeriod(*points);
    if (!paid) continue;
    for (const RequirementData& step : objective->GetRequirementDatas()) {
      if (step.count <= paid->first) continue;
      Assets::RefuseValue(&step.count, "count",
                          fmt::format("{}, as the group's counts start again every {}, and its quests pay at most "
                                      "{} \"{}\" points in that time ({})",
                                      OutOfBounds(static_cast<double>(step.count), 1, static_cast<double>(paid->first)),
                                      period, paid->first, *points, fmt::join(paid->second, ", ")));
    }
  }
}

// Adds up the points of one kind that the configured groups can pay during one period of this
// group, and names the files that pay them. Gives nothing where no limit follows, and the caller
// then skips the check.
std::optional<std::pair<std::uint64_t, std::vector<std::string>>> TimedObjectiveGroup::MostPointsInAPeriod(
    const std::string& points) const {
  std::uint64_t total = 0;
  std::vector<std::string> payers;
  for (const BaseObjectiveGroupConfig* group : Assets::LoadAll<BaseObjectiveGroupConfig>("config/objectives")) {
    std::uint64_t ofGroup = 0;
    bool loops = false;
    for (const auto& objective : group->Objectives()) {
      if (!objective) continue;
      std::uint64_t ofObjective = 0;
      for (const RequirementData& step : objective->GetRequirementDatas()) {
        for (const auto& reward : step.rewards) {
          const auto* given = dynamic_cast<const ObjectivePoints*>(reward.get());
          // A negative amount counts as 0, so that it cannot lower the limit.
          if (given && given->IdName() == points)
            ofObjective += static_cast<std::uint64_t>(std::max(0, given->Amount()));
        }
      }
      const auto* chain = dynamic_cast<const ChainedObjective*>(objective.get());
      if (ofObjective > 0 && chain && chain->LoopsLastRequirement()) loops = true;
      ofGroup += ofObjective;
    }
    if (ofGroup == 0) continue;
    const auto* timed = dynamic_cast<const TimedObjectiveGroup*>(group);
    // A paying chain that loops can pay again and again, and a group that is not timed has no
    // period to multiply by, so neither gives a limit.
    if (loops || !timed) return std::nullopt;
    // Each of its periods that a period of this group overlaps pays it all again.
    const auto length = static_cast<std::uint64_t>(Length().count());
    const auto its = static_cast<std::uint64_t>(timed->Length().count());
    const bool isAligned = its == 1 || (its == length && timed->isWeekly == isWeekly && timed->startDay == startDay);
    // The division rounds up. For a period of 7 days, a 1-day group counts 7 times, and a 3-day
    // group 3 times and once more, as its periods may begin out of step with this one. A 7-day
    // group counts once if it is weekly with the same start day as this weekly group, and twice if
    // not.
    total += ofGroup * ((length + its - 1) / its + (isAligned ? 0 : 1));
    payers.push_back(group->Path() + ".json");
  }
  if (payers.empty()) return std::nullopt;  // points that nothing pays are told at the requirement
  return std::pair(total, std::move(payers));
}

// A retention of 1 reads "every day" and 3 reads "every 3 days"; a weekly group adds the name of
// its start day.
std::string TimedObjectiveGroup::Period() const {
  const std::string every = retention == 1 ? "every" : fmt::format("every {}", retention);
  if (isWeekly) return fmt::format("{} week{} from {}", every, retention == 1 ? "" : "s", EnumName(startDay));
  return fmt::format("{} day{}", every, retention == 1 ? "" : "s");
}

// Finds the first setting in which the periods of two groups differ. The result points into both
// groups, so they must outlive it.
std::optional<TimedObjectiveGroup::PeriodField> TimedObjectiveGroup::PeriodFieldApartFrom(
    const TimedObjectiveGroup& other) const {
  const auto apart = [](std::string_view name, const auto& own, const auto& others) {
    return PeriodField{name, &own, SpellValue(own), &others, SpellValue(others)};
  };
  if (retention != other.retention) return apart("retention", retention, other.retention);
  if (isWeekly != other.isWeekly) return apart("isWeekly", isWeekly, other.isWeekly);
  // Day groups make no use of startDay, so a difference there does not count.
  if (isWeekly && startDay != other.startDay) return apart("startDay", startDay, other.startDay);
  return std::nullopt;
}

std::chrono::days TimedObjectiveGroup::Length() const {
  // In a weekly group the retention counts weeks: 2 gives 14 days.
  return std::chrono::days(isWeekly ? retention * 7 : retention);
}

void TimedObjectiveGroup::StartPeriod() {
  const DateTime start = PeriodStart(UtcToday());
  // The end counts from the start of the period and not from today, so a weekly group first run
  // later in its week gets a shorter first period.
  _expirationDate = start + Length();
  SaveService::Save(Context, Id(),
                    TimedObjectiveGroupSaveData{{}, DateTimeSaveData(start), DateTimeSaveData(_expirationDate)});
}

void DelayedActivationObjectiveGroup::Initialize(Callback<> onInitialized, Callback<> onFail) {
  EventBus<NewDayEvent>::Register({this, &DelayedActivationObjectiveGroup::InitializeObjectives});
  BaseObjectiveGroupConfig::Initialize(std::move(onInitialized), std::move(onFail));
}

void DelayedActivationObjectiveGroup::Dispose() {
  BaseObjectiveGroupConfig::Dispose();
  EventBus<NewDayEvent>::Deregister({this, &DelayedActivationObjectiveGroup::InitializeObjectives});
}

void DelayedActivationObjectiveGroup::InitializeObjectives() {
  if (Objectives().empty()) return;

  const DelayedObjectiveSaveData chain = GetOrCreateChain(Id());
  // A full chain stays as it is, with its objectives completed, until the day after the last
  // claim.
  if (chain.count >= LoginChainLength && TimeService::GetUtcTime() >= StartOverDay(chain)) {
    SaveChain(Id(), 0, UtcToday());
    DisposeObjectivesAndSaveData();
  } else {
    // Stops the objectives before they are initialized again below. The class is named because the
    // group's own Dispose would also end the NewDayEvent subscription.
    BaseObjectiveGroupConfig::Dispose();
  }
  // With 2 completed, objectives 0 to 2 are active. After starting over, the local chain still
  // holds the full count, but that count modulo an equal number of objectives is 0, which
  // activates the first one alone, as in a new chain.
  InitializeEach(static_cast<std::size_t>(chain.count) % Objectives().size(),
                 {this, &DelayedActivationObjectiveGroup::ActivateNextObjective});
}

void DelayedActivationObjectiveGroup::Check() const {
  BaseObjectiveGroupConfig::Check();
  const std::size_t days = Objectives().size();
  if (days == ChainLength || days == 0) return;  // an empty chain has nothing to show or claim
  Assets::RefuseValue(&Objectives(), "objectives",
                      fmt::format("{} {}; a login chain must have {}, one for each of its days: it starts over after "
                                  "claim {}, and its tab has a tile for each of {} days",
                                  days, days == 1 ? "entry" : "entries", ChainLength, ChainLength, ChainLength));
}

void DelayedActivationObjectiveGroup::ActivateNextObjective() {
  // Runs when an objective completes, and saves without activating anything: the next objective
  // becomes active when InitializeObjectives runs again. A completion on the 10th stores the 11th,
  // which StartOverDay reads once the chain is full.
  SaveChain(Id(), GetOrCreateChain(Id()).count + 1, UtcToday() + std::chrono::days(1));
}

}  // namespace app
