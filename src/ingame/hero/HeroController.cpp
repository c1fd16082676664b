#include "ingame/hero/HeroController.h"

#include "app/ids/ValueContainers.h"
#include "app/sound/SoundService.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "ingame/camera/CameraService.h"
#include "ingame/combat/UnitCombatController.h"
#include "ingame/hero/UnitInteractionController.h"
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

// A monster's touch hurts the hero (HandleCollision), which hears of it only when their hit boxes meet: each must
// take the other's layer. One that leaves it out is refused where its meets is written; but where the meets names the
// layer that hit boxes of the other's kind are on (a monster's `Monster`, the hero's `Hero`) and the other's hit box is
// on another, it is that layer which slipped, and it is refused where it is written, in the base that gave it too.
void CheckMonstersTouchTheHero() {
  const std::vector<app::UnitConfig*> configs = Assets::LoadAll<app::UnitConfig>("config/units");
  for (const app::UnitConfig* hero : configs) {
    const engine::Collider* heroBox =
        hero->TakenCategory() == app::IdContainer::UnitCategory::Hero ? HitBoxCollider(*hero) : nullptr;
    for (const app::UnitConfig* monster : heroBox ? configs : std::vector<app::UnitConfig*>()) {
      const engine::Collider* monsterBox =
          monster->TakenCategory() == app::IdContainer::UnitCategory::Monster ? HitBoxCollider(*monster) : nullptr;
      if (!monsterBox) continue;
      for (const auto [box, other, whose, kindLayer, meeting] :
           {std::tuple{monsterBox, heroBox, "the hero's", app::LayerName::Hero, "a monster's"},
            std::tuple{heroBox, monsterBox, "a monster's", app::LayerName::Monster, "the hero's"}}) {
        const GameObject& otherObject = other->GetGameObject();
        const std::string& layer = otherObject.Layer();
        if (box->meets.empty() || std::ranges::find(box->meets, layer) != box->meets.end()) continue;
        if (layer.empty()) {
          // The layer was left out where the hit box was written, not the other's meets.
          const std::string written = Assets::WhereWritten(otherObject);
          throw LocatedError(written.empty() ? otherObject.Path() : written,
                             fmt::format("{} hit box is on no layer, so no monster's touch can meet it: give it its "
                                         "\"layer\"",
                                         whose));
        }
        if (std::ranges::find(box->meets, kindLayer) != box->meets.end()) {
          Assets::RefuseValue(&otherObject.Layer(), "layer",
                              fmt::format("\"{}\" puts {} hit box off {}, the layer that {} hit box meets, so a "
                                          "monster's touch would not hurt the hero",
                                          layer, whose, kindLayer, meeting));
        }
        Assets::RefuseValue(&box->meets, "meets",
                            fmt::format("[{}] leaves out {}, the layer of {} hit box, which a monster's hit box and "
                                        "the hero's must meet for a monster's touch to hurt the hero",
                                        fmt::join(box->meets, ", "), layer, whose));
      }
    }
  }
}

}  // namespace

REGISTER_CONTENT_CHECK(CheckMonstersTouchTheHero);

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
