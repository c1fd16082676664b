/*
 * Keeps a list of the enabled NPCs and lets the hero talk to them. An NPC enters the service's
 * list in OnEnable and leaves it in OnDisable, so a search by config finds only enabled ones.
 * Starting a talk passes through the interactable base class, marks the NPC as talked to and
 * raises an event with its config. The single-interaction kind adds a guard against a second talk
 * and swaps two animator flags.
 */
#include "ingame/npcs/Npc.h"

#include "engine/animation/Animator.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Scenes.h"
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

// The flag is set before the event goes out, so a listener that asks HasBeenInteractedWith already
// gets true.
void BaseNpc::StartInteraction(UnitController& interactor, ResultCallback onSuccess, ResultCallback onFail) {
  InteractableComponent::StartInteraction(interactor, std::move(onSuccess), std::move(onFail));
  _hasBeenInteractedWith = true;
  EventBus<NpcInteractedEvent>::Raise({&Config()});
}

void NpcService::DeregisterNpc(const BaseNpc& npc) {
  // Compares addresses, not ids, so that of two NPCs with the same id only the one being disabled
  // leaves. An NPC that is not in the list is ignored.
  const auto found = std::ranges::find(_activeNpcList, &npc, &Ref<BaseNpc>::Get);
  if (found != _activeNpcList.end()) _activeNpcList.erase(found);
}

BaseNpc* NpcService::TryFindNpc(const NpcConfig& npcConfig) const {
  for (BaseNpc* npc : _activeNpcList) {
    // Ids are compared because each NPC holds its own copy of the config, whose address would not
    // match. Entries whose reference has become null are skipped.
    if (npc && npc->Id() == npcConfig.ID()) return npc;
  }
  return nullptr;
}

/// A character that can be talked to once.
class SingleInteractionNpcConfig final : public NpcConfig {};

/// Can be talked to once, and changes its animation then.
class SingleInteractableNpc final : public BaseNpc {
 public:
  /// The states that it switches on its character's animator, by the fields that name them.
  void AskForStates(std::vector<StateAsk>& asks) const {
    const Animator* animator = characterAnimationController ? characterAnimationController->PlayedAnimator() : nullptr;
    // Without an animator and its animations there is nothing to check the names against, so this
    // NPC adds no asks.
    if (!animator || !animator->Animations()) return;
    for (const auto& [field, name] : {std::pair{"beforeInteractionAnimation", &beforeInteractionAnimation},
                                      std::pair{"afterInteractionAnimation", &afterInteractionAnimation}}) {
      asks.push_back({animator->Animations(), name, field, "the NPC",
                      "the animator of its characterAnimationController", "the NPCs"});
    }
  }

  // Reads the config that the instance is made from, not the instance itself, so it also serves an
  // NPC that has not been played.
  const NpcConfig* AuthoredConfig() const { return tutorialNpcConfigInstance.BaseConfig(); }

 private:
  const NpcConfig& Config() const override { return *tutorialNpcConfigInstance.Instance(); }
  int InteractionPriority() const override { return 0; }
  bool IsInteractable(UnitController&) const override { return !_hasInteractedOnce; }
  std::string AnimParam() const override { return "idle"; }

  void OnCreate() override {
    BaseNpc::OnCreate();
    characterAnimationController->SetBool(beforeInteractionAnimation, true);
  }

  void StartInteraction(UnitController& interactor, ResultCallback onSuccess, ResultCallback onFail) override {
    // Sets the flag and tests its old value in one step. A second call ends here, with no event
    // and no change of animation. As the flag is already true when the event is raised,
    // IsInteractable answers false to its listeners.
    if (std::exchange(_hasInteractedOnce, true)) return;
    BaseNpc::StartInteraction(interactor, std::move(onSuccess), std::move(onFail));
    // The old flag is cleared before the new one is set, so the animator never has both true,
    // unless the two fields name the same parameter.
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

// Lives here because SingleInteractableNpc is declared only in this file. An NPC of another kind,
// or one without an authored config, gives an empty string.
std::string AuthoredNpcId(const BaseNpc& npc) {
  const auto* single = dynamic_cast<const SingleInteractableNpc*>(&npc);
  const NpcConfig* config = single ? single->AuthoredConfig() : nullptr;
  return config ? config->ID() : std::string();
}

REGISTER_TYPE(NpcService, SingleInteractionNpcConfig, SingleInteractableNpc);
ASKS_WHEN_ENABLED(BaseNpc, NpcService);

namespace {

void CollectNpcStates(std::vector<StateAsk>& asks) {
  for (const SingleInteractableNpc* npc : Scenes::FindWrittenComponents<SingleInteractableNpc>()) {
    npc->AskForStates(asks);
  }
}

}  // namespace

ANIMATOR_ASKS(CollectNpcStates);

}  // namespace ingame
