/*
 * Runs how monsters take hits, move, aim, jump and die. The base class handles damage and death
 * and leaves movement to its subclasses: walkers steer a path agent, and the flyer uses a Flight.
 * The laser and jumper walkers add their attacks on top, through an aim controller and a
 * trajectory launcher. Death and the shutdown of the state machine both stop the movement before
 * anything else.
 */
#include "ingame/monsters/MonsterControllers.h"

#include "app/ids/IdContainer.h"
#include "app/sound/SoundService.h"
#include "engine/paths/PathAgent.h"
#include "ingame/combat/UnitCombatController.h"
#include "ingame/telegraphs/LaserAimController.h"
#include "ingame/telegraphs/TrajectoryLauncher.h"
#include "ingame/telegraphs/UnitTargetIndicatorService.h"
#include "ingame/units/UnitHitBox.h"
#include "ingame/units/UnitService.h"
#include "ingame/units/view/BaseUnitView.h"
#include "ingame/waves/WaveService.h"
#include "ingame/wood/WoodService.h"

namespace ingame {

REGISTER_TYPE(WalkingMonsterController, BaseAttackerWalkingMonsterController, LaserTargetingWalkingMonster,
              JumperWalkingMonsterController, FlyingMonsterController);

void BaseMonsterController::TakeDamage(const DamageData& damageData) {
  UnitController::TakeDamage(damageData);

  // A lethal hit has sent it back to its pool.
  if (IsLive()) PlayTakeDamageAnimation();
}

void BaseMonsterController::PlayTakeDamageAnimation() { UnitView().PlayScalePunchAnimation(); }

void BaseMonsterController::Die() {
  Stop();
  _waveService->HandleMonsterDeath(*this);
  UnitController::Die();
  // The wood falls where the monster died, so income and position are read before the return to
  // the pool, which frees the object for another spawn.
  _woodDropService->Drop(MonsterConfig().Income(), Position(), true);
  _unitService->ReturnMonsterToPool(*this);
  _soundService->PlaySound(IdContainer::Sound::GenericDieSoundEnemies);
}

void BaseMonsterController::DisableStateMachine() {
  // A flight runs on tweens, which do not need the state machine to go on, so it has to be stopped
  // by itself.
  Stop();
  UnitController::DisableStateMachine();
}

void WalkingMonsterController::ListFields(FieldList& list) {
  BaseMonsterController::ListFields(list);
  list.Add("Required(pathAgent)", Required(pathAgent));
}

void WalkingMonsterController::Spawn(bool isRespawn) {
  BaseMonsterController::Spawn(isRespawn);
  // Set both ways at each spawn, so that a static monster's agent is off and a moving one's is on,
  // whatever the state before.
  if (pathAgent) pathAgent->SetEnabled(!BaseConfig().IsStatic());
}

void WalkingMonsterController::Stop() {
  // Death and shutdown call this too, when the monster may no longer be alive; its agent is then
  // left alone.
  if (IsAlive() && pathAgent) Walking::Stop(*pathAgent);
}

void WalkingMonsterController::MoveTo(Vec2 targetDestination) {
  if (IsAlive()) Walking::MoveTo(*pathAgent, targetDestination);
}

void WalkingMonsterController::LookAtMovementDirection() { Walking::LookAhead(*this, *pathAgent); }

// The agent is given the speed as a number, so this has to be called again after CurrentSpeed
// changes.
void WalkingMonsterController::UpdateAiPathFindingSpeed() { pathAgent->SetMaxSpeed(Config().CurrentSpeed()); }

float WalkingMonsterController::DistanceLeftToTarget() const { return pathAgent->RemainingDistance(); }

void LaserTargetingWalkingMonster::ListFields(FieldList& list) {
  WalkingMonsterController::ListFields(list);
  list.Add("laserAimController", laserAimController);
}

void LaserTargetingWalkingMonster::StartAiming(Transform& from, Transform& to) {
  laserAimController->StartAiming(from, to);
}

void LaserTargetingWalkingMonster::LockAtPosition(Transform& from, Vec2 position) {
  laserAimController->LockAtPosition(from, position);
}

void LaserTargetingWalkingMonster::StopAiming() {
  // Shutdown comes through here as well, so a monster without a laser is let pass; StartAiming and
  // LockAtPosition need one.
  if (laserAimController) laserAimController->StopAiming();
}

void LaserTargetingWalkingMonster::DisableStateMachine() {
  WalkingMonsterController::DisableStateMachine();
  StopAiming();
}

void JumperWalkingMonsterController::ListFields(FieldList& list) {
  WalkingMonsterController::ListFields(list);
  list.Add("unitBodyTransform", unitBodyTransform);
}

void JumperWalkingMonsterController::Initialize(const UnitConfig& unitConfig) {
  WalkingMonsterController::Initialize(unitConfig);

  const auto& config = JumperWalkingMonsterConfig();
  // The launcher needs the config's trajectory, so there is none until Initialize has run.
  _trajectoryLauncher =
      std::make_shared<TrajectoryLauncher>(config.TrajectoryPreferences(), GetTransform(), *unitBodyTransform);
  _targetIndicatorService->Pool(config.IndicatorTemplate(), 1);
}

bool JumperWalkingMonsterController::JumpOnTargetPosition(Callback<> onComplete) {
  const ITarget* target = CombatController().CurrentTarget();
  // Returns before the hit box or the indicator is touched, so false leaves nothing to undo, and
  // onComplete is not called.
  if (!target) return false;

  // Copied once for both the indicator and the launch. If the target stands at (5, 2) now and
  // walks on to (8, 2) during the leap, the monster still lands at (5, 2), where the indicator is.
  const Vec2 landingPoint = target->GetTransform().Position();
  unitHitBox->SetColliderActive(false);
  _targetIndicatorService->ShowIndicator(
      IndicatePositionInstruction{{JumperWalkingMonsterConfig().IndicatorTemplate(), this}, landingPoint});
  // On landing the caller's onComplete runs first, while the hit box is still off; only then does
  // HandleLanding remove the indicator and turn the hit box on.
  _trajectoryLauncher->Launch(landingPoint, {this, [this, onComplete] {
                                               onComplete();
                                               HandleLanding();
                                             }});
  return true;
}

void JumperWalkingMonsterController::HandleLanding() {
  _targetIndicatorService->StopShowingIndicator(this);
  if (unitHitBox) unitHitBox->SetColliderActive(true);
}

void JumperWalkingMonsterController::OnDisable() {
  WalkingMonsterController::OnDisable();
  // Ends a jump that is under way, so that its animations do not go on moving a disabled monster.
  // The launcher is null if the monster is disabled before Initialize.
  if (_trajectoryLauncher) _trajectoryLauncher->KillAllAnimations();
}

}  // namespace ingame
