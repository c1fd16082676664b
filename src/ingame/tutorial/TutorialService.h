#pragma once

#include "app/ids/Names.h"
#include "app/services/ServiceField.h"
#include "app/tutorial/TutorialServiceBase.h"

namespace ingame {

class IObjective;
class ObjectiveService;
class TutorialService;

/// A step that can also put an objective on the banner.
class TutorialStep final : public TutorialStepBase {
  void StartStep() override;
  void OnAllSkipConditionsMet(const ISkipCondition& decidingCondition) override;
  std::vector<Reference> StepIndexes() const override;
  std::size_t TaskCount() const override { return objectivesToStart.size(); }

  std::vector<std::shared_ptr<IObjective>> objectivesToStart;
  InGameServiceField<ObjectiveService> _objectiveService;

  FIELDS_WITH(TutorialStepBase, objectivesToStart)
};

/// A level's tutorial.
class TutorialConfig final : public TutorialConfigFor<IInGameContext, TutorialStep> {};
/// What starts a level's tutorial.
class TutorialStartCondition : public TutorialStartConditionBase, public IInGameContext {};

/// Where the highlight goes, and how large it ends.
struct ShowHighlightSettings {
  Ref<engine::Transform> Transform;

  /// The highlight's final scale.
  float XSize = 1.f;
  float YSize = 1.f;

  bool operator==(const ShowHighlightSettings&) const = default;
};

/// Lets tutorials highlight a part of the interface or of the level, for as long as it is enabled.
class HighlightTargetObject final : public Component {
 public:
  const std::string& ID() const { return id; }
  ShowHighlightSettings GetHighlightSettings() const { return {targetTransform, xSize, ySize}; }

 private:
  void OnEnable() override;
  void OnDisable() override;

  Ref<Transform> targetTransform;
  app::GivenHighlightTargetId id;
  float xSize = 1.f;
  float ySize = 1.f;
  InGameServiceField<TutorialService> _tutorialService;

  FIELDS(targetTransform, id, Within(xSize, 0, 100), Within(ySize, 0, 100))
};

/// Runs the tutorials within a level, and knows what they can highlight.
class TutorialService final : public TutorialServiceFor<TutorialConfig>, public IInGameService {
 public:
  /// Of two targets with one id it keeps the first, and warns.
  void Register(HighlightTargetObject& target);
  void Deregister(const HighlightTargetObject& target);

  /// Warns when no target has that id.
  std::optional<ShowHighlightSettings> GetHighlightSettings(std::string_view highlightTutorialId) const;

 private:
  void Initialize() override;
  void Dispose() override;

  std::map<std::string, Ref<HighlightTargetObject>, std::less<>> _highlightObjectDictionary;
};

}  // namespace ingame
