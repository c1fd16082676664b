#include "ingame/combat/UnitCombatController.h"
#include "ingame/monsters/PetControllers.h"
#include "ingame/state_machines/StateMachine.h"
#include "sdk/timer/Timer.h"

namespace ingame {

/// Idles near the hero, wanders now and then, catches up when left behind, and attacks what comes within range.
class PetStateMachine final : public StateMachine<PetController> {
 public:
  BaseState* IdleState = nullptr;
  BaseState* MovementToHeroState = nullptr;
  BaseState* AttackState = nullptr;

 private:
  void BuildStates(PetController& pet) override;

  std::string idleAnimationParam;
  std::string movementAnimationParam;
  std::string attackAnimationParam;

  FIELDS_WITH(LayeredStateMachine, idleAnimationParam, movementAnimationParam, attackAnimationParam)
};

REGISTER_TYPE(PetStateMachine);

namespace PetState {

using PetBaseState = State<PetController, PetStateMachine>;

/// Waits a while, then moves near the hero again; attacks what comes in range, and catches up when left behind.
class IdleState final : public PetBaseState {
 public:
  using PetBaseState::PetBaseState;

  void OnEnter() override {
    PlayStateAnimation();
    _idleCountDownTimer->OnComplete({this, &IdleState::MoveNearHero})->Restart();
  }

  void UpdateState() override {
    if (_unit.TryFindTarget() && _unit.CombatController().CanAttackToCurrentTarget()) {
      _machine.SetState(_machine.AttackState);
    } else if (_unit.HasHero() && !_unit.IsInHeroRange(_unit.PetConfig().HeroFollowRange())) {
      MoveNearHero();
    }
  }

 private:
  void MoveNearHero() {
    if (_unit.IsAlive() && _unit.HasHero()) _machine.SetState(_machine.MovementToHeroState);
  }

  /// It runs on when the state is left, and may break an attack off.
  CountdownTimer::Ptr _idleCountDownTimer =
      CountdownTimer::CreateRandom(fmt::format("Pet_{}_Idle_Timer", _unit.BaseConfig().UnitId()),
                                   {_unit.PetConfig().MinIdleDuration(), _unit.PetConfig().MaxIdleDuration()});
};

/// Makes for a random place near the hero, heedless of monsters.
class MovementToHeroState final : public PetBaseState {
 public:
  using PetBaseState::PetBaseState;

  void OnEnter() override {
    PlayStateAnimation();
    WalkTowardsHero();
  }

  void UpdateState() override {
    if (!_unit.HasHero()) return _machine.StartDefaultState();

    _unit.LookAtMovementDirection();
    if (Distance(_unit.CurrentHeroPos(), _cachedHeroPos) >= TargetPositionUpdateThreshold) {
      WalkTowardsHero();
    } else if (Distance(_unit.Position(), _currentTargetPosition) < ArrivalDistance || _unit.IsAtEndOfWay()) {
      _machine.StartDefaultState();
    }
  }

  void OnExit() override {
    StopStateAnimation();
    _unit.Stop();
  }

 private:
  static constexpr float TargetPositionUpdateThreshold = 2.f;
  static constexpr float ArrivalDistance = 0.5f;

  void WalkTowardsHero() {
    if (!_unit.HasHero()) return;

    _cachedHeroPos = _unit.CurrentHeroPos();
    _currentTargetPosition = _cachedHeroPos + Random::InsideUnitCircle() * _unit.PetConfig().HeroFollowRange();
    _unit.MoveTo(_currentTargetPosition);
  }

  Vec2 _cachedHeroPos{0.f};
  Vec2 _currentTargetPosition{0.f};
};

/// One attack, at the animation's event.
class AttackState final : public PetBaseState {
 public:
  using PetBaseState::PetBaseState;

  void OnEnter() override {
    _unit.Stop();
    _unit.LookAtCurrentTarget();
    PlayStateAnimation({this, &AttackState::OnAttackTrigger});
  }

 private:
  void OnAttackTrigger() {
    _unit.CombatController().AttackCurrentTarget();
    _machine.StartDefaultState();
  }
};

}  // namespace PetState

void PetStateMachine::BuildStates(PetController& pet) {
  IdleState = AddState<PetState::IdleState>(*this, pet, idleAnimationParam);
  MovementToHeroState = AddState<PetState::MovementToHeroState>(*this, pet, movementAnimationParam);
  AttackState = AddState<PetState::AttackState>(*this, pet, attackAnimationParam);
}

}  // namespace ingame
