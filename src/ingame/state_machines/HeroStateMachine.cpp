// The hero has no fire button: it walks while the stick is pushed, uses what it stands on, and otherwise shoots.

#include "engine/physics/RigidBody.h"
#include "ingame/combat/UnitCombatController.h"
#include "ingame/hero/HeroController.h"
#include "ingame/hero/UnitInteractionController.h"
#include "ingame/state_machines/StateMachine.h"
#include "ingame/touch_stick/TouchStickController.h"
#include "ingame/units/view/BaseUnitView.h"

namespace ingame {

/// Walks while the stick is pushed, uses what it stands on, shoots at what is in range, and dies.
class HeroStateMachine final : public StateMachine<HeroController> {
 public:
  /// A hero that shoots while walking attacks on this layer, beside whatever its body does.
  static constexpr int ShootingLayer = 1;

  void HandleUnitDeath() override;

  BaseState* IdleState = nullptr;
  BaseState* MovementState = nullptr;
  BaseState* AttackState = nullptr;
  BaseState* InteractionState = nullptr;
  BaseState* DeathState = nullptr;

  std::vector<std::pair<std::string_view, const std::string*>> PlayedStates() const override {
    return {{"idleAnimationParam", &idleAnimationParam},
            {"movementAnimationParam", &movementAnimationParam},
            {"attackAnimationParam", &attackAnimationParam},
            {"deathAnimationParam", &deathAnimationParam}};
  }

 private:
  void BuildStates(HeroController& hero) override;

  std::string idleAnimationParam;
  std::string movementAnimationParam;
  std::string attackAnimationParam;
  std::string deathAnimationParam;

  FIELDS_WITH(LayeredStateMachine, idleAnimationParam, movementAnimationParam, attackAnimationParam,
              deathAnimationParam)
};

REGISTER_TYPE(HeroStateMachine);

namespace HeroState {

/// What the hero's states share: the stick, the interactions and the attack.
class HeroBaseState : public State<HeroController, HeroStateMachine> {
 public:
  using State::State;

 protected:
  static bool HasStickInput() { return SqrLength(TouchStickController::GetInput()) > 0.f; }
  bool CanInteract() const { return _unit.UnitInteractionController().HasAnyPossibleInteraction(_unit); }
  bool CanShootWhileWalking() const { return _unit.HeroConfig().CanShootWhileWalking(); }
  UnitCombatController& Combat() const { return _unit.CombatController(); }

  void TryAttack() {
    if (!Combat().CanAttackToCurrentTarget()) return;
    _machine.SetState(_machine.AttackState, CanShootWhileWalking() ? HeroStateMachine::ShootingLayer : 0);
  }
};

/// Stands still, turns to a target in range and shoots at it.
class IdleState final : public HeroBaseState {
 public:
  using HeroBaseState::HeroBaseState;

  void OnEnter() override { PlayStateAnimation(); }

  void UpdateState() override {
    if (HasStickInput()) {
      _machine.SetState(_machine.MovementState);
    } else if (CanInteract()) {
      _machine.SetState(_machine.InteractionState);
    }
  }

  void FixedUpdateState() override {
    if (!_unit.TryFindTarget()) return _unit.LookAtCamera();

    _unit.LookAtCurrentTarget();
    TryAttack();
  }
};

/// Follows the stick.
class MovementState final : public HeroBaseState {
 public:
  using HeroBaseState::HeroBaseState;

  void OnEnter() override {
    _machine.SetIsMoving(true);
    Combat().CancelAttack();
    PlayStateAnimation();
  }

  void UpdateState() override {
    if (CanInteract()) return _machine.SetState(_machine.InteractionState);

    if (!HasStickInput()) _machine.StartDefaultState();
    _unit.Move(TouchStickController::GetInput());
    if (_unit.TryFindTarget() && CanShootWhileWalking()) TryAttack();
  }

  void OnExit() override {
    StopStateAnimation();
    _machine.SetIsMoving(false);
    _unit.Rigidbody().SetVelocity(Vec2(0.f));
  }
};

/// One shot, fired at the animation's event.
class AttackState final : public HeroBaseState {
 public:
  using HeroBaseState::HeroBaseState;

  /// A cooldown that patches have pushed below zero speeds the animation up instead.
  void OnEnter() override {
    const UnitConfig& config = _unit.Config();
    if (config.InitialAttackCooldown() <= 0.f) return;

    const float excess = std::max(0.f, -config.CurrentCooldown());
    _unit.UnitView().SetAnimationSpeed(1.f + excess / config.InitialAttackCooldown());
  }

  void UpdateState() override {
    if (!CanShootWhileWalking() && HasStickInput()) return _machine.SetState(_machine.MovementState);

    if (!Combat().CurrentTarget()) {
      StopShooting();
      return _machine.SetState(_machine.IdleState);
    }
    if (CanShootWhileWalking() && !Combat().CanAttackToCurrentTarget()) return StopShooting();

    _unit.LookAtCurrentTarget();
    PlayStateAnimation({this, &AttackState::HandleAttack});
  }

  void OnExit() override {
    StopStateAnimation();
    _unit.UnitView().SetAnimationSpeed(1.f);
  }

 private:
  void StopShooting() {
    StopStateAnimation();
    _machine.AddStateToExitList(HeroStateMachine::ShootingLayer);
  }

  void HandleAttack() {
    if (Combat().CanAttackToCurrentTarget()) Combat().AttackCurrentTarget();

    // Also without a shot: only the idle state looks for a nearer target than one that has walked out of range.
    if (_unit.IsAlive() && !CanShootWhileWalking()) _machine.SetState(_machine.IdleState);
  }
};

/// Uses what the hero stands on, after a short delay.
class InteractionState final : public HeroBaseState {
 public:
  InteractionState(HeroStateMachine& machine, HeroController& hero)
      : HeroBaseState(machine, hero),
        _startDelayTimer(CountdownTimer::Create("Interaction Start Delay", hero.HeroConfig().InteractionStartDelay())) {
    _startDelayTimer->OnComplete({this, &InteractionState::TryStartInteraction})->Stop();
  }

  void OnEnter() override {
    _playingAnimParam.clear();
    Combat().RemoveCurrentTarget();
    _startDelayTimer->Restart();
  }

  void UpdateState() override {
    if (HasStickInput() && !CanInteract()) _machine.SetState(_machine.MovementState);
  }

  void OnExit() override {
    _unit.UnitView().StopAnimation(_playingAnimParam);
    _unit.UnitInteractionController().CancelInteraction();
    _startDelayTimer->Stop();
  }

 private:
  void TryStartInteraction() {
    Combat().RemoveCurrentTarget();
    if (_unit.TryInteract(_playingAnimParam, {&_machine, &HeroStateMachine::StartDefaultState})) {
      _unit.UnitView().PlayAnimation(_playingAnimParam);
    } else {
      _machine.StartDefaultState();
    }
  }

  CountdownTimer::Ptr _startDelayTimer;
  std::string _playingAnimParam;
};

/// Plays the death.
class DeathState final : public HeroBaseState {
 public:
  using HeroBaseState::HeroBaseState;

  void OnEnter() override { PlayStateAnimation(); }
};

}  // namespace HeroState

void HeroStateMachine::BuildStates(HeroController& hero) {
  IdleState = AddState<HeroState::IdleState>(*this, hero, idleAnimationParam);
  MovementState = AddState<HeroState::MovementState>(*this, hero, movementAnimationParam);
  AttackState = AddState<HeroState::AttackState>(*this, hero, attackAnimationParam);
  InteractionState = AddState<HeroState::InteractionState>(*this, hero);
  DeathState = AddState<HeroState::DeathState>(*this, hero, deathAnimationParam);
}

void HeroStateMachine::HandleUnitDeath() {
  StateMachine::HandleUnitDeath();

  // That may have entered an attack which was already queued, and which would call the dead hero back to idle.
  AddAllStatesToExitList();
  SetState(DeathState);
}

}  // namespace ingame
