/*
 * Turns one attack request into one or more throws at a fixed point. Initialize fills the pools
 * that the throws draw from, so it has to run before Execute.
 */
#include "ingame/throwables/ThrowAttackBehaviour.h"

#include "app/sound/SoundService.h"
#include "engine/tween/Tweens.h"
#include "ingame/telegraphs/UnitTargetIndicatorService.h"
#include "ingame/throwables/ThrowableService.h"
#include "ingame/units/UnitController.h"

namespace ingame {

REGISTER_TYPE(ThrowAttackBehaviour);

void ThrowAttackBehaviour::Initialize() {
  if (UnitCombatBehaviour* landing = Authored().OnLandingCombatBehaviour()) landing->Initialize();
  // Copies share the authored asset's pool, so only the first one to get here creates it.
  if (_throwableService->HasPool(Authored())) return;
  _throwableService->Pool(throwableControllerTemplate, Authored(), throwAmount);
  if (targetIndicatorTemplate) InGameServiceField<UnitTargetIndicatorService>()->Pool(targetIndicatorTemplate, 1);
}

void ThrowAttackBehaviour::Execute(const AttackRequest& attack) {
  // A target takes precedence over a given position. It is read once, so later throws go where the
  // target stood at the start.
  const std::optional<Vec2> point = attack.target ? attack.target->GetTransform().Position() : attack.attackPosition;
  if (!point) return attack.onComplete();

  UnitController& attacker = *attack.attacker;
  // Captures the authored asset and not this copy, since delayed throws may run after the copy is
  // gone.
  const auto throwOne = [&behaviour = Authored(), &attacker, point] { behaviour.ThrowOneThrowable(attacker, *point); };
  throwOne();
  if (throwAmount <= 1) return attack.onComplete();

  Sequence throws = Tweens::Sequence();
  // Three throws at an interval of 0.5 leave at 0, 0.5 and 1 second, and the attack completes with
  // the last.
  for (int i = 1; i < throwAmount; ++i) throws.AppendInterval(throwInterval).AppendCallback({&attacker, throwOne});
  throws.OnComplete(attack.onComplete);
}

void ThrowAttackBehaviour::ThrowOneThrowable(UnitController& attacker, Vec2 attackPosition) const {
  ThrowableController* throwable = _throwableService->GetThrowableFromPool(*this);
  if (!throwable) return;
  throwable->GetTransform().SetPosition(attacker.Position());
  AppServiceField<SoundService>()->PlaySound(throwSoundId);
  throwable->Launch(attacker, attackPosition);
}

}  // namespace ingame
