#include "ingame/hero/HeroController.h"

#include "app/ids/ValueContainers.h"
#include "app/sound/SoundService.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/TreeLoader.h"
#include "ingame/camera/CameraService.h"
#include "ingame/combat/UnitCombatController.h"
#include "ingame/hero/UnitInteractionController.h"
#include "ingame/interactables/Interactable.h"
#include "ingame/runes/RuneCarryController.h"
#include "ingame/telegraphs/UnitTargetIndicatorService.h"
#include "ingame/units/UnitHealthController.h"
#include "ingame/units/UnitHitBox.h"
#include "ingame/units/UnitService.h"
#include "ingame/units/view/EquippedHeroItems.h"
#include "ingame/waves/Events.h"
#include "sdk/haptics/HapticService.h"

namespace ingame {

REGISTER_TYPE(HeroController, HeroResourceDropCollectorCollider);

namespace {

const engine::Collider* HitBoxCollider(const app::UnitConfig& config) {
  const UnitController* unit = config.Template();
  const UnitHitBox* hitBox = unit ? unit->UnitHitBox() : nullptr;
  return hitBox ? &hitBox->Collider() : nullptr;
}

/// Two colliders that the code needs to meet, each of which must take the other's layer: `other` of a kind whose
/// colliders are on `kindLayer`, and `box`, which must meet it `because`.
struct Meeting {
  const engine::Collider& box;
  const engine::Collider& other;
  const char* whose;  // "a monster's hit box"
  const char* kindLayer;
  const char* meeting;  // "the hero's hit box", which meets it
  const char* pair;     // "a monster's hit box and the hero's"
  const char* because;  // "for a monster's touch to hurt the hero"
};

// One that leaves the other's layer out is refused where its meets is written; but where the meets names the layer
// that colliders of the other's kind are on and the other is on another, it is that layer which slipped, and it is
// refused where it is written, in the base that gave it too.
void RefuseUnmet(const Meeting& meeting) {
  const GameObject& otherObject = meeting.other.GetGameObject();
  const std::string& layer = otherObject.Layer();
  const std::vector<std::string>& meets = meeting.box.meets;
  if (meets.empty() || std::ranges::find(meets, layer) != meets.end()) return;
  if (layer.empty()) {
    // The layer was left out where the collider was written, not the other's meets.
    const std::string written = Assets::WhereWritten(otherObject);
    throw LocatedError(
        written.empty() ? otherObject.Path() : written,
        fmt::format("{} is on no layer, so {} cannot meet it: give it its \"layer\"", meeting.whose, meeting.meeting));
  }
  // A layer or a meets that a base gives both colliders, and that suits the one that meets as it should, was left to
  // the base by the kind of the other.
  const GameObject& boxObject = meeting.box.GetGameObject();
  const std::vector<std::string>& otherMeets = meeting.other.meets;
  const bool boxIsMet = std::ranges::find(otherMeets, boxObject.Layer()) != otherMeets.end();
  if (std::ranges::find(meets, meeting.kindLayer) != meets.end()) {
    const std::string fault =
        fmt::format("\"{}\" puts {} off {}, the layer that {} meets, and {} must meet {}", layer, meeting.whose,
                    meeting.kindLayer, meeting.meeting, meeting.pair, meeting.because);
    if (boxIsMet) Assets::RefuseValueLeftToBase(&layer, &boxObject.Layer(), otherObject, boxObject, "layer", fault);
    Assets::RefuseValue(&layer, "layer", fault);
  }
  const std::string fault = fmt::format("[{}] leaves out {}, the layer of {}, which {} must meet {}",
                                        fmt::join(meets, ", "), layer, meeting.whose, meeting.pair, meeting.because);
  if (boxIsMet)
    Assets::RefuseValueLeftToBase(&meets, &otherMeets, boxObject, otherObject,
                                  fmt::format("{}.meets", TypeName(typeid(meeting.box))), fault);
  Assets::RefuseValue(&meets, "meets", fault);
}

std::vector<const HeroController*> Heroes(const std::vector<app::UnitConfig*>& configs) {
  std::vector<const HeroController*> heroes;
  for (const app::UnitConfig* config : configs) {
    if (config->TakenCategory() != app::IdContainer::UnitCategory::Hero) continue;
    if (const auto* hero = dynamic_cast<const HeroController*>(config->Template())) heroes.push_back(hero);
  }
  return heroes;
}

// A monster's touch hurts the hero (HandleCollision), which hears of it only when their hit boxes meet.
void CheckMonstersTouchTheHero() {
  const std::vector<app::UnitConfig*> configs = Assets::LoadAll<app::UnitConfig>("config/units");
  for (const app::UnitConfig* hero : configs) {
    const engine::Collider* heroBox =
        hero->TakenCategory() == app::IdContainer::UnitCategory::Hero ? HitBoxCollider(*hero) : nullptr;
    for (const app::UnitConfig* monster : heroBox ? configs : std::vector<app::UnitConfig*>()) {
      const engine::Collider* monsterBox =
          monster->TakenCategory() == app::IdContainer::UnitCategory::Monster ? HitBoxCollider(*monster) : nullptr;
      if (!monsterBox) continue;
      const char* pair = "a monster's hit box and the hero's";
      const char* because = "for a monster's touch to hurt the hero";
      RefuseUnmet(
          {*monsterBox, *heroBox, "the hero's hit box", app::LayerName::Hero, "a monster's hit box", pair, because});
      RefuseUnmet(
          {*heroBox, *monsterBox, "a monster's hit box", app::LayerName::Monster, "the hero's hit box", pair, because});
    }
  }
}

// The hero uses what it stands by (a building spot, an offer, a rune slot) when its sensor meets that one's trigger.
void CheckTheHeroMeetsWhatItUses() {
  const std::vector<const HeroController*> heroes = Heroes(Assets::LoadAll<app::UnitConfig>("config/units"));
  for (const auto& [path, root] : Scenes::AllWritten()) {
    for (const InteractableComponent* used : root->GetComponentsInChildren<InteractableComponent>(true)) {
      const engine::Collider* trigger = used->TriggerCollider();
      for (const HeroController* hero : trigger ? heroes : std::vector<const HeroController*>()) {
        const auto* sensor = hero->UnitInteractionController().GetGameObject().GetComponent<engine::Collider>();
        if (!sensor) continue;
        const char* pair = "the hero's sensor and what it uses";
        const char* because = "for the hero to use it";
        RefuseUnmet(
            {*trigger, *sensor, "the hero's sensor", app::LayerName::Interactor, "what it uses", pair, because});
        RefuseUnmet({*sensor, *trigger, "a trigger that the hero uses", app::LayerName::Interactable,
                     "the hero's sensor", pair, because});
      }
    }
  }
}

/// Whether two colliders are solid to each other: neither is a trigger, and each takes the other's layer.
bool AreSolidTo(const engine::Collider& one, const engine::Collider& other) {
  const auto takes = [](const engine::Collider& by, const engine::Collider& of) {
    return by.meets.empty() || std::ranges::count(by.meets, of.GetGameObject().Layer()) > 0;
  };
  return !one.IsTrigger() && !other.IsTrigger() && takes(one, other) && takes(other, one);
}

/// A collider of a tree that is solid to one of the hero's, or null.
const engine::Collider* StopperOf(const GameObject& tree, const HeroController& hero, const engine::Collider** met) {
  const auto own = hero.GetGameObject().GetComponentsInChildren<engine::Collider>(true);
  for (const engine::Collider* collider : tree.GetComponentsInChildren<engine::Collider>(true)) {
    const auto body = std::ranges::find_if(own, [&](const auto* part) { return AreSolidTo(*collider, *part); });
    if (body == own.end()) continue;
    if (met) *met = *body;
    return collider;
  }
  return nullptr;
}

// A pet keeps by the hero and a hinged unit rides on it: a collider of theirs that is solid to the hero's body, as a
// building's walls, would stop the hero where it goes. Told at the "extends" that brought it from a template of another
// kind, where with one beside it the unit has none.
void CheckCompanionsLeaveTheHeroFree() {
  const std::vector<app::UnitConfig*> configs = Assets::LoadAll<app::UnitConfig>("config/units");
  std::set<std::string> faults;
  for (const HeroController* hero : Heroes(configs)) {
    for (const app::UnitConfig* companion : configs) {
      const std::string_view category = companion->TakenCategory();
      if (category != app::IdContainer::UnitCategory::Pet &&
          category != app::IdContainer::UnitCategory::HingedCombatUnit)
        continue;
      const UnitController* unit = companion->Template();
      const engine::Collider* met = nullptr;
      const engine::Collider* stopper = unit ? StopperOf(unit->GetGameObject(), *hero, &met) : nullptr;
      if (!stopper) continue;
      // The way from the unit's template down to it, which is the same in every tree made from that template.
      std::string path(stopper->GetGameObject().Name());
      for (const Transform* at = stopper->GetTransform().Parent(); at && at != &unit->GetTransform(); at = at->Parent())
        path = fmt::format("{}/{}", at->GetGameObject().Name(), path);
      const std::string need = fmt::format(
          "{}: its {} on \"{}\" is solid to the hero's {}, and would stop the hero, by whom a pet keeps and on whom "
          "a hinged unit may ride",
          path, TypeName(typeid(*stopper)), stopper->GetGameObject().Layer(), met->GetGameObject().Name());
      try {
        TreeLoader::ThrowIfBaseOfAnotherKind(
            unit->GetGameObject(), [&](GameObject& restored) { return !StopperOf(restored, *hero, nullptr); }, need);
        Assets::RefuseValue(&stopper->meets, "meets", need);
      } catch (const ContentError& error) {
        faults.insert(error.what());
      }
    }
  }
  if (!faults.empty()) throw LocatedError(fmt::format("{}", fmt::join(faults, "; ")));
}

}  // namespace

REGISTER_CONTENT_CHECK(CheckMonstersTouchTheHero);
REGISTER_CONTENT_CHECK(CheckTheHeroMeetsWhatItUses);
REGISTER_CONTENT_CHECK(CheckCompanionsLeaveTheHeroFree);

void HeroResourceDropCollectorCollider::OnUpdate() {
  if (_heroConfig) triggerCollider->SetRadius(_heroConfig->ResourceCollectRange());
}

void HeroController::ListFields(FieldList& list) {
  UnitController::ListFields(list);
  list.Add("Required(heroBody), Required(unitInteractionController)", Required(heroBody),
           Required(unitInteractionController));
  list.Add("runeCarryController, equippedHeroItems", runeCarryController, equippedHeroItems);
  list.Add("Required(resourceDropCollectorCollider)", Required(resourceDropCollectorCollider));
}

void HeroController::Initialize(const UnitConfig& unitConfig) {
  UnitController::Initialize(unitConfig);
  resourceDropCollectorCollider->Initialize(HeroConfig());
  unitInteractionController->Initialize(HeroConfig().InteractionCooldown());
  _targetIndicatorService->Pool(HeroConfig().TargetIndicatorTemplate(), 1);
}

void HeroController::OnCreate() { unitHitBox->OnCollisionWithUnit.Add({this, &HeroController::HandleCollision}); }

void HeroController::OnEnable() {
  EventBus<WaveEndedEvent>::Register({this, &HeroController::HandleWaveEnd});
  EventBus<WaveCountDownStartedEvent>::Register({this, &HeroController::HandleWaveCountDownStart});
  unitCombatController->OnCurrentTargetChanged.Add({this, &HeroController::HandleTargetChange});
}

void HeroController::OnDisable() {
  unitCombatController->OnCurrentTargetChanged.Remove({this, &HeroController::HandleTargetChange});
  UnitController::OnDisable();
  EventBus<WaveEndedEvent>::Deregister({this, &HeroController::HandleWaveEnd});
  EventBus<WaveCountDownStartedEvent>::Deregister({this, &HeroController::HandleWaveCountDownStart});
}

void HeroController::SetThisCameraFollowTarget() { _cameraService->SetFollowTarget(&GetTransform()); }

void HeroController::Move(Vec2 input) {
  const Vec2 velocity = Normalized(input) * Config().CurrentSpeed();
  heroBody->SetVelocity(velocity);
  if (velocity != Vec2(0.f)) LookAt(Position() + velocity);
  _soundService->PlaySound(HeroConfig().WalkSoundId());
}

bool HeroController::TryInteract(std::string& animParam, Callback<> onInteractionFinished) {
  if (!unitInteractionController->TryInteract(*this, animParam, std::move(onInteractionFinished), "idle")) return false;

  // It may be over already.
  if (unitInteractionController->IsInteracting()) {
    LookAt(unitInteractionController->ActiveInteractionPosition() + Vec2(0.f, -10.f));
  }
  return true;
}

void HeroController::TakeDamage(const DamageData& damageData) {
  const int healthBefore = unitHealthController->CurrentHealth();
  UnitController::TakeDamage(damageData);
  if (unitHealthController->CurrentHealth() >= healthBefore) return;

  _cameraService->ShakeCamera(HeroConfig().CameraShakeSettings());
  _cameraService->ShowVignette(HeroConfig().ShowVignetteSettings());
  _soundService->PlaySound(HeroConfig().TakeDamageSoundId());
  HapticService::PlayHapticFeedback(HapticType::HeavyImpact);
}

void HeroController::Die() {
  UnitController::Die();
  heroBody->SetVelocity(Vec2(0.f));
  LookAtCamera();
  _soundService->PlaySound(HeroConfig().DeathSoundId());
}

void HeroController::AutoHeal() {
  if (IsAlive()) unitHealthController->HealWithPercent(Config().HealPerWavePercentage());
}

void HeroController::HandleCollision(UnitController& collidedUnit) {
  if (collidedUnit.Faction() == Faction::Heroes) return;

  const auto health = static_cast<float>(unitHealthController->CurrentHealth());
  TakeDamage(DamageData(RoundToInt(health * _unitService->HeroCollisionDamagePercent()), false, &collidedUnit));
}

void HeroController::HandleTargetChange(ITarget* target) {
  if (!target) return _targetIndicatorService->StopShowingIndicator(this);
  _targetIndicatorService->ShowIndicator(
      IndicateTransformInstruction{{HeroConfig().TargetIndicatorTemplate(), this}, &target->GetTransform()});
}

void HeroController::HandleWaveEnd() {
  AutoHeal();
  unitInteractionController->PauseAllInteraction();
}

void HeroController::HandleWaveCountDownStart() {
  unitInteractionController->ResumeAllInteraction(HeroConfig().InteractionUnpauseDelay());
}

}  // namespace ingame
