/*
 * Flies pooled throwables and runs their landing. A launch picks the landing point, marks it and
 * starts the arc; the arc's completion calls HandleDrop, which removes the mark, executes the
 * landing behaviour and gives the object back to its behaviour's pool. Initialize must come before
 * Launch, as it builds the launcher.
 */
#include "ingame/throwables/ThrowableService.h"

#include "ingame/telegraphs/UnitTargetIndicatorService.h"
#include "ingame/units/UnitController.h"
#include "sdk/extensions/Helpers.h"

namespace ingame {

REGISTER_TYPE(ThrowableController, ThrowableService);

void ThrowableController::Initialize(const ThrowAttackBehaviour& behaviour) {
  _attackBehaviour = &behaviour;
  // The launcher reads the child's scale here, before any flight has changed it, and restores it
  // at the end of each arc.
  _trajectoryLauncher.emplace(behaviour.TrajectoryPreferences(), *transformToMove, *transformToAnimate);
  if (behaviour.VisualTemplate()) Instantiate(*behaviour.VisualTemplate(), transformToAnimate);
}

void ThrowableController::Launch(UnitController& attacker, Vec2 targetPosition) {
  if (!_trajectoryLauncher) throw std::logic_error(GetGameObject().Path() + " is launched before it is initialised");
  // The scatter is drawn once, so the mark, the flight and the landing attack all use the same
  // point.
  const Vec2 landing = RandomPointInCircle(targetPosition, _attackBehaviour->RandomOffset());
  if (_attackBehaviour->HasTargetIndicator()) {
    // The throwable itself is the owner, so several in the air each keep their own mark.
    _targetIndicatorService->ShowIndicator(
        IndicatePositionInstruction{{_attackBehaviour->TargetIndicatorTemplate(), this}, landing});
  }
  _trajectoryLauncher->Launch(landing,
                              {this, [this, thrower = Ref(&attacker), landing] { HandleDrop(thrower, landing); }});
}

void ThrowableController::OnDisable() {
  // Finishing a running flight also completes it, so HandleDrop can run from here.
  if (_trajectoryLauncher) _trajectoryLauncher->KillAllAnimations();
}

void ThrowableController::HandleDrop(Ref<UnitController> attacker, Vec2 attackPosition) {
  // A flight is also cut short when the level goes away, and then there is nothing left to land on.
  if (!_throwableService.IsInitialized()) return;

  if (_attackBehaviour->HasTargetIndicator()) _targetIndicatorService->StopShowingIndicator(this);
  UnitCombatBehaviour* landing = _attackBehaviour->OnLandingCombatBehaviour();
  // If the thrower is gone by now the landing has no effect, but the throwable still returns to
  // its pool.
  if (landing && attacker) landing->Execute({.attacker = attacker, .attackPosition = attackPosition});
  _throwableService->ReturnToPool(*_attackBehaviour, *this);
}

void ThrowableService::Pool(const ThrowableController* throwableTemplate, const ThrowAttackBehaviour& behaviour,
                            int count) {
  _pools.AddPool(count, throwableTemplate, behaviour);
}

ThrowableController* ThrowableService::GetThrowableFromPool(const ThrowAttackBehaviour& behaviour) {
  return _pools.GetItem(behaviour);
}

void ThrowableService::ReturnToPool(const ThrowAttackBehaviour& behaviour, ThrowableController& throwable) {
  _pools.ReturnItemBackToPool(behaviour, throwable);
}

}  // namespace ingame
