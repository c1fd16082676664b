#include "ingame/npcs/Npc.h"

#include "engine/physics/Collider.h"
#include "ingame/npcs/Events.h"
#include "ingame/units/UnitHitBox.h"
#include "ingame/units/view/CharacterModel.h"

namespace ingame {

const std::string& BaseNpc::CategoryId() const {
  static const std::string category = "Npc";
  return category;
}

void BaseNpc::OnEnable() { _npcService->RegisterNpc(*this); }
void BaseNpc::OnDisable() { _npcService->DeregisterNpc(*this); }

void BaseNpc::StartInteraction(UnitController& interactor, ResultCallback onSuccess, ResultCallback onFail) {
  InteractableComponent::StartInteraction(interactor, std::move(onSuccess), std::move(onFail));
  _hasBeenInteractedWith = true;
  EventBus<NpcInteractedEvent>::Raise({&Config()});
}

void NpcService::DeregisterNpc(const BaseNpc& npc) {
  const auto found = std::ranges::find(_activeNpcList, &npc, &Ref<BaseNpc>::Get);
  if (found != _activeNpcList.end()) _activeNpcList.erase(found);
}

BaseNpc* NpcService::TryFindNpc(const NpcConfig& npcConfig) const {
  for (BaseNpc* npc : _activeNpcList) {
    if (npc && npc->Id() == npcConfig.ID()) return npc;
  }
  return nullptr;
}

/// A character that can be talked to once.
class SingleInteractionNpcConfig final : public NpcConfig {};

/// Can be talked to once, and changes its animation then.
class SingleInteractableNpc final : public BaseNpc {
  const NpcConfig& Config() const override { return *tutorialNpcConfigInstance.Instance(); }
  int InteractionPriority() const override { return 0; }
  bool IsInteractable(UnitController&) const override { return !_hasInteractedOnce; }
  std::string AnimParam() const override { return "idle"; }

  void OnCreate() override {
    BaseNpc::OnCreate();
    characterAnimationController->SetBool(beforeInteractionAnimation, true);
  }

  void StartInteraction(UnitController& interactor, ResultCallback onSuccess, ResultCallback onFail) override {
    if (std::exchange(_hasInteractedOnce, true)) return;
    BaseNpc::StartInteraction(interactor, std::move(onSuccess), std::move(onFail));
    characterAnimationController->SetBool(beforeInteractionAnimation, false);
    characterAnimationController->SetBool(afterInteractionAnimation, true);
  }

  ConfigInstance<SingleInteractionNpcConfig> tutorialNpcConfigInstance;
  Ref<CharacterAnimationController> characterAnimationController;
  std::string beforeInteractionAnimation;
  std::string afterInteractionAnimation;
  bool _hasInteractedOnce = false;

  FIELDS_WITH(BaseNpc, tutorialNpcConfigInstance, Required(characterAnimationController), beforeInteractionAnimation,
              afterInteractionAnimation)
};

REGISTER_TYPE(NpcService, SingleInteractionNpcConfig, SingleInteractableNpc);

}  // namespace ingame
