/*
 * Ties a step's objectives to its start and skip, and keeps the lookup from highlight ids to their
 * targets. Targets enter and leave that lookup as they are enabled and disabled, and
 * GetHighlightSettings reads it by id.
 */
#include "ingame/tutorial/TutorialService.h"

#include "ingame/objectives/ObjectiveService.h"
#include "sdk/logger/Logger.h"

namespace ingame {

REGISTER_TYPE(TutorialService, TutorialConfig, TutorialStep, HighlightTargetObject);

void TutorialStep::StartStep() {
  // The requests go out first, so whatever the base sets off comes after them.
  for (const auto& objective : objectivesToStart) _objectiveService->RequestObjectiveStart(*objective);
  TutorialStepBase::StartStep();
}

void TutorialStep::OnAllSkipConditionsMet(const ISkipCondition& decidingCondition) {
  for (const auto& objective : objectivesToStart) _objectiveService->RequestObjectiveSkip(*objective);
  TutorialStepBase::OnAllSkipConditionsMet(decidingCondition);
}

std::vector<TutorialStep::Reference> TutorialStep::StepIndexes() const {
  std::vector<Reference> indexes = TutorialStepBase::StepIndexes();
  for (std::size_t position = 0; const auto& objective : objectivesToStart) {
    if (const auto step = objective ? objective->StepToWait() : std::nullopt) {
      indexes.push_back({fmt::format("objectivesToStart.{}.{}", position, step->second), objective.get(), step->first,
                         nullptr, true});
    }
    // Empty entries count too, so the path keeps the list's own index: with an empty entry at 0,
    // the next one is objectivesToStart.1.
    ++position;
  }
  return indexes;
}

void HighlightTargetObject::OnEnable() {
  if (_tutorialService.IsInitialized()) _tutorialService->Register(*this);
}

void HighlightTargetObject::OnDisable() {
  if (_tutorialService.IsInitialized()) _tutorialService->Deregister(*this);
}

void TutorialService::Initialize() {
  _highlightObjectDictionary.clear();
  TutorialServiceFor::Initialize();
}

void TutorialService::Dispose() {
  // The lookup stays filled until the base has finished disposing.
  TutorialServiceFor::Dispose();
  _highlightObjectDictionary.clear();
}

void TutorialService::Register(HighlightTargetObject& target) {
  // The first target to claim an id keeps it, as try_emplace leaves an existing entry alone.
  if (!_highlightObjectDictionary.try_emplace(target.ID(), &target).second) {
    Logger::LogWarning(this,
                       fmt::format("The highlight id {} is taken, so {} is ignored.", target.ID(), target.Name()));
  }
}

void TutorialService::Deregister(const HighlightTargetObject& target) {
  // Matches by address, not id: if B was refused because A holds the id, disabling B must not
  // remove A.
  std::erase_if(_highlightObjectDictionary, [&target](const auto& entry) { return entry.second == &target; });
}

// Empty for an unknown id, so callers must check the result.
std::optional<ShowHighlightSettings> TutorialService::GetHighlightSettings(std::string_view highlightTutorialId) const {
  const auto found = _highlightObjectDictionary.find(highlightTutorialId);
  if (found != _highlightObjectDictionary.end()) return found->second->GetHighlightSettings();

  Logger::LogWarning(this, fmt::format("No highlight target has the id {}.", highlightTutorialId));
  return std::nullopt;
}

}  // namespace ingame
