#pragma once

#include "app/ids/Names.h"
#include "app/objectives/ObjectiveGroups.h"
#include "app/services/BaseService.h"
#include "engine/text/Localization.h"
#include "sdk/logger/Logger.h"

namespace app {

/// What the Quests window fills in a requirement's text, whatever its kind: the count that it asks for.
inline constexpr char RequirementCountName[] = "count";

struct RequirementDescription {
  FilledText description;  ///< Its variable RequirementCountName is the current threshold.
  RequirementKindName id;

  FIELDS(Required(description), id)
};

/// Runs the groups of objectives for the whole session, and finds them by id.
class AppObjectiveService final : public BaseService, public IAppService {
 public:
  const std::vector<BaseObjectiveGroupConfig*>& ObjectiveGroupConfigs() const { return objectiveGroupConfigs; }

  /// For a check of the content: the group of that id among those that the services hold, or null where none or two
  /// have it.
  static const BaseObjectiveGroupConfig* ConfiguredGroup(std::string_view id);

  /// Logs an error and gives null when there is no such group, or it is of another kind.
  template <class T = IObjectiveGroup>
  T* GetObjectiveGroup(const std::string& id) const {
    IObjectiveGroup* group = FindGroup(id);
    T* typed = dynamic_cast<T*>(group);
    if (group && !typed)
      Logger::LogError(this, fmt::format("Objective group with id {} is not of type {}", id, TypeName(typeid(T))));
    return typed;
  }

  const LocalizedString* TryGetRequirementLocalization(std::string_view id) const;

 private:
  void Initialize() override;
  void Dispose() override;
  void Check() const override;
  void UpdateIdContext() const;
  void InitializeObjectives();
  void RegisterInitializedGroup(IObjectiveGroup& group);
  IObjectiveGroup* FindGroup(const std::string& id) const;

  std::vector<BaseObjectiveGroupConfig*> objectiveGroupConfigs;
  std::vector<RequirementDescription> requirementDescriptions;

  std::map<std::string, IObjectiveGroup*> _objectiveGroupDict;

  FIELDS_WITH(BaseService, Distinct(Required(objectiveGroupConfigs)), Distinct(requirementDescriptions, "id"))
};

namespace ObjectiveExtensions {

/// The chain of a reward group. Nothing when the group is missing or empty.
std::optional<ObjectiveData> TryGetFirstObjectiveData(const IObjectiveGroup* group);
std::optional<ObjectiveData> TryGetFirstObjectiveData(const std::string& objectiveGroupId);

}  // namespace ObjectiveExtensions
}  // namespace app
