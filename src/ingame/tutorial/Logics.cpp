// What the steps of a level's tutorials can show.

#include "app/pool/Events.h"
#include "app/tutorial/Conditions.h"
#include "app/units/BuildingConfigs.h"
#include "ingame/buildings/BuildingSpots.h"
#include "ingame/dialogue/DialogueConfig.h"
#include "ingame/dialogue/Events.h"
#include "ingame/hero/HeroController.h"
#include "ingame/npcs/Npc.h"
#include "ingame/tutorial/Events.h"
#include "ingame/units/UnitService.h"
#include "sdk/logger/Logger.h"

namespace ingame {
namespace {

InGameServiceField<UnitService> unitService;

Transform* TransformOf(const auto* component) { return component ? &component->GetTransform() : nullptr; }

}  // namespace

/// The dialogue runs to its end even if the step does not.
class ShowDialogue final : public ILogic, public IInGameContext {
  void RunLogic() override { EventBus<DialogueRequestEvent>::Raise({dialogueConfig}); }
  void StopLogic() override {}
  const Object* Shows() const override { return dialogueConfig; }

  const DialogueConfig* dialogueConfig = nullptr;

  FIELDS(dialogueConfig)
};

/// Puts the highlight on the object that carries the id.
class HighlightScreenPosition final : public ILogic, public IInGameContext {
  void RunLogic() override { EventBus<StartHighlightRequest>::Raise({highlightTutorialId, followTarget}); }
  void StopLogic() override { EventBus<StopHighlightRequest>::Raise(); }

  app::HighlightTargetName highlightTutorialId;
  bool followTarget = false;

  FIELDS(highlightTutorialId, followTarget)
};

/// Shows the way from one thing to another, and looks for its ends anew when one of them goes back to its pool.
class DottedLineLogic : public ILogic, public IInGameContext {
  virtual Transform* TryGetFromTransform() const = 0;
  virtual Transform* TryGetToTransform() const = 0;

  void RunLogic() final {
    _returns.Listen({this, &DottedLineLogic::HandleUnitReturned});
    TryShowDottedLine();
    _isInitialized = true;
  }

  void StopLogic() final {
    if (!std::exchange(_isInitialized, false)) return;
    _returns.Stop();
    EventBus<HideDottedLineEvent>::Raise();
    _shown = {};
  }

  void TryShowDottedLine() {
    Transform* from = TryGetFromTransform();
    if (!from) return WarnOfMissing("fromTransform");
    Transform* to = TryGetToTransform();
    if (!to) return WarnOfMissing("toTransform");

    _shown = {from, to};
    EventBus<ShowDottedLineEvent>::Raise(_shown);
  }

  void WarnOfMissing(const std::string& end) const {
    Logger::LogWarning(this, "Tutorial is trying to run dotted line tutorial logic but " + end +
                                 " can not be found. Dotted tutorial will not be shown.");
  }

  void HandleUnitReturned(const UnitReturnedBackToPoolEvent& event) {
    const Transform* returned = &event.Unit->GetTransform();
    if (returned == _shown.FromTransform || returned == _shown.ToTransform) TryShowDottedLine();
  }

  ShowDottedLineEvent _shown;
  bool _isInitialized = false;
  EventListener<UnitReturnedBackToPoolEvent> _returns;
};

/// A dotted line that starts at the hero.
class ShowDottedLineFromHero : public DottedLineLogic {
  Transform* TryGetFromTransform() const final { return TransformOf(unitService->TryGetHero()); }
};

/// Leads to the first of several, or to the one nearest to a point.
class ShowDottedLineToOneOfMany : public ShowDottedLineFromHero {
 protected:
  template <class T>
  Transform* Choose(const std::vector<T*>& candidates) const {
    if (candidates.empty()) return nullptr;
    if (!findClosestUnitToPoint) return TransformOf(candidates.front());
    return TransformOf(
        std::ranges::min(candidates, {}, [this](const T* each) { return Distance(each->Position(), point); }));
  }

 private:
  bool findClosestUnitToPoint = false;
  Vec2 point{0.f};

  FIELDS(findClosestUnitToPoint, point)
};

/// To a spot where that building can be built.
class ShowDottedLineToBuildingSpot final : public ShowDottedLineToOneOfMany {
  Transform* TryGetToTransform() const override {
    std::vector<BuildingSpotController*> spots;
    unitService->GetAllBuildingSpots(buildingToBuildConfig, spots);
    return Choose(spots);
  }

  const BuildingConfig* buildingToBuildConfig = nullptr;

  FIELDS_WITH(ShowDottedLineToOneOfMany, buildingToBuildConfig)
};

/// To a unit of that id.
class ShowDottedLineToUnitId final : public ShowDottedLineToOneOfMany {
  Transform* TryGetToTransform() const override { return Choose(unitService->GetActiveUnitsWithId(unitId)); }

  app::UnitName unitId;

  FIELDS_WITH(ShowDottedLineToOneOfMany, unitId)
};

/// From the hero to a character.
class ShowDottedLineToNpc final : public ShowDottedLineFromHero {
  Transform* TryGetToTransform() const override {
    return npcConfig ? TransformOf(InGameServiceField<NpcService>()->TryFindNpc(*npcConfig)) : nullptr;
  }

  const NpcConfig* npcConfig = nullptr;

  FIELDS(npcConfig)
};

/// From the hero to a building of that category.
class ShowDottedLineToUnitCategory final : public ShowDottedLineFromHero {
  Transform* TryGetToTransform() const override {
    return TransformOf(unitService->TryGetAnyUnitByCategoryId(unitCategoryId));
  }

  app::StandingCategoryName unitCategoryId;

  FIELDS(unitCategoryId)
};

REGISTER_TYPE(ShowDialogue, HighlightScreenPosition);
REGISTER_TYPE(ShowDottedLineToBuildingSpot, ShowDottedLineToUnitId, ShowDottedLineToNpc, ShowDottedLineToUnitCategory);

}  // namespace ingame
