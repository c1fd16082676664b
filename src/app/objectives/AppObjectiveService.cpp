#include "app/objectives/AppObjectiveService.h"

#include "app/ids/IdContainer.h"
#include "app/services/ServiceField.h"
#include "engine/assets/Documents.h"
#include "sdk/extensions/Collections.h"
#include "sdk/id/IdService.h"

namespace app {

REGISTER_TYPE(AppObjectiveService);

namespace {

std::vector<const BaseObjectiveGroupConfig*> ConfiguredGroups() {
  std::vector<const BaseObjectiveGroupConfig*> groups;
  for (const AppObjectiveService* service : Assets::LoadAll<AppObjectiveService>("config/services/app")) {
    groups.insert(groups.end(), service->ObjectiveGroupConfigs().begin(), service->ObjectiveGroupConfigs().end());
  }
  return groups;
}

}  // namespace

std::vector<std::string> ObjectiveGroupKind::Known() {
  std::vector<std::string> ids;
  for (const BaseObjectiveGroupConfig* group : ConfiguredGroups()) ids.push_back(group->Id());
  return ids;
}

std::vector<std::string> ObjectiveGroupKind::Vocabulary() {
  using namespace IdContainer::ObjectiveGroup;
  return {Dailychest, Weeklychest, TestWeekly, Achievments, TestLogin, TestDaily, LoginChest, EventChest};
}

const BaseObjectiveGroupConfig* AppObjectiveService::ConfiguredGroup(std::string_view id) {
  const std::vector<const BaseObjectiveGroupConfig*> groups = ConfiguredGroups();
  // Two of one id are refused where the second was given it, and which one is meant is not known.
  if (std::ranges::count(groups, id, &BaseObjectiveGroupConfig::Id) != 1) return nullptr;
  return *std::ranges::find(groups, id, &BaseObjectiveGroupConfig::Id);
}

std::vector<IdList> ObjectiveGroupKind::ListedBy() {
  std::vector<IdList> lists;
  for (const AppObjectiveService* service : Assets::LoadAll<AppObjectiveService>("config/services/app")) {
    IdList& list = lists.emplace_back(Names::ListOf(*service, service->ObjectiveGroupConfigs(), "objectiveGroupConfigs",
                                                    &BaseObjectiveGroupConfig::Id));
    for (const BaseObjectiveGroupConfig* group : service->ObjectiveGroupConfigs()) {
      if (const JsonPlace* id = PlaceOfValue(&group->Id())) list.givenAt.emplace(group->Id(), Documents::Describe(*id));
    }
  }
  return lists;
}

void AppObjectiveService::Initialize() {
  UpdateIdContext();
  _objectiveGroupDict.clear();
  InitializeObjectives();
}

void AppObjectiveService::Check() const {
  // The service keeps one group of an id; what asks for the id that the culprit gave before follows from this fault.
  const auto idOf = [](const BaseObjectiveGroupConfig* group) { return &group->Id(); };
  if (const auto shared = FindSharedId(objectiveGroupConfigs, &BaseObjectiveGroupConfig::Id, idOf)) {
    Names::NoteMisgiven(ObjectiveGroupKind::What, shared->culprit->Name(), shared->id);
    RefuseSharedId(*shared, "objective group id");
  }
  for (const RequirementDescription& requirement : requirementDescriptions) {
    Localization::CheckFilledBy(requirement.description, {RequirementCountName});
  }
  // The Quests window shows an objective by its requirement kind's text: one that no entry gives would keep the text
  // that its row showed before, of another kind, placeholders and all.
  std::map<std::string, std::string> missing;
  for (const BaseObjectiveGroupConfig* group : objectiveGroupConfigs) {
    for (const auto& objective : group->Objectives()) {
      if (objective && !TryGetRequirementLocalization(objective->Id())) missing.emplace(objective->Id(), group->Path());
    }
  }
  // An entry whose id names no requirement kind, as one given another thing's id, is told at that id by the names'
  // check: the kind whose text it gave before is what it left without one.
  const std::vector<std::string> kindsKnown = RequirementKind::Known();
  const auto strays = std::ranges::count_if(requirementDescriptions, [&](const RequirementDescription& requirement) {
    return std::ranges::find(kindsKnown, requirement.id) == kindsKnown.end();
  });
  if (missing.size() <= static_cast<std::size_t>(strays)) return;
  std::vector<std::string> kinds;
  for (const auto& [kind, group] : missing) kinds.push_back(fmt::format("{}, which {} asks for", kind, group));
  const JsonPlace* place = PlaceOfValue(&requirementDescriptions);
  throw LocatedError(place ? Documents::Describe(*place) : Assets::OriginOf(*this) + ": requirementDescriptions",
                     fmt::format("no entry gives the text of the requirement kind{} {}", kinds.size() == 1 ? "" : "s",
                                 fmt::join(kinds, "; ")));
}

void AppObjectiveService::InitializeObjectives() {
  for (IObjectiveGroup* group : objectiveGroupConfigs) {
    group->Initialize({this, [this, group] { RegisterInitializedGroup(*group); }}, nullptr);
  }
}

// A timed group that starts over registers itself again, through the callback that it keeps.
void AppObjectiveService::RegisterInitializedGroup(IObjectiveGroup& group) { _objectiveGroupDict[group.Id()] = &group; }

// Every configured group, also one that another of its id has replaced, so that none goes on listening.
void AppObjectiveService::Dispose() {
  for (IObjectiveGroup* group : objectiveGroupConfigs) group->Dispose();
  _objectiveGroupDict.clear();
}

void AppObjectiveService::UpdateIdContext() const {
  std::vector<std::string> ids;
  for (const IObjectiveGroup* group : objectiveGroupConfigs) ids.push_back(group->Id());
  IdService::UpdateAutomatedIdContext("ObjectiveGroup", ids);
}

IObjectiveGroup* AppObjectiveService::FindGroup(const std::string& id) const {
  if (const auto found = _objectiveGroupDict.find(id); found != _objectiveGroupDict.end()) return found->second;
  Logger::LogError(this, "Objective group with id " + id + " not found");
  return nullptr;
}

const LocalizedString* AppObjectiveService::TryGetRequirementLocalization(std::string_view id) const {
  const auto found = std::ranges::find(requirementDescriptions, id, &RequirementDescription::id);
  return found != requirementDescriptions.end() ? &found->description : nullptr;
}

std::optional<ObjectiveData> ObjectiveExtensions::TryGetFirstObjectiveData(const IObjectiveGroup* group) {
  if (!group || group->Objectives().empty()) return std::nullopt;
  return group->GetObjectiveData().front();
}

std::optional<ObjectiveData> ObjectiveExtensions::TryGetFirstObjectiveData(const std::string& objectiveGroupId) {
  return TryGetFirstObjectiveData(AppServiceField<AppObjectiveService>()->GetObjectiveGroup(objectiveGroupId));
}

}  // namespace app
