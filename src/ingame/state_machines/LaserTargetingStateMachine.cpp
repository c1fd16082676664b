#include "ingame/combat/UnitCombatController.h"
#include "ingame/state_machines/MonsterStates.h"
#include "sdk/timer/Timer.h"

namespace ingame {

/// Aims a laser at its target for a while, and then fires: at the target, or at where it stood when the aim locked.
class LaserTargetingStateMachine final
    : public StateMachine<LaserTargetingWalkingMonster, AttackingMonsterStateMachine> {
 public:
  BaseState* AttackState = nullptr;

  std::vector<std::pair<std::string_view, const std::string*>> PlayedStates() const override {
    auto played = AttackingMonsterStateMachine::PlayedStates();
    played.emplace_back("targetingAnimationParam", &targetingAnimationParam);
    return played;
  }

 private:
  void BuildStates(LaserTargetingWalkingMonster& monster) override;

  std::string targetingAnimationParam;

  FIELDS_WITH(AttackingMonsterStateMachine, targetingAnimationParam)
};

REGISTER_TYPE(LaserTargetingStateMachine);

namespace MonsterStates::LaserTargeter {

/// Walks, and halts as it leaves this state.
class MovementState final : public WalkingState {
 public:
  using WalkingState::WalkingState;

  void OnExit() override {
    WalkingState::OnExit();
    _unit.Stop();
  }
};

/// What aiming and firing share: the laser's settings and the target.
class LaserState : public State<LaserTargetingWalkingMonster, LaserTargetingStateMachine> {
 public:
  using State::State;

 protected:
  const LaserTargetingSettings& Settings() const {
    return _unit.LaserTargetingWalkingMonsterConfig().LaserTargetingSettings();
  }
  ITarget* Target() const { return _unit.CombatController().CurrentTarget(); }

  void ReturnToIdle() {
    _unit.StopAiming();
    _machine.StartDefaultState();
  }
};

/// Aims the laser at the target for the aim's duration, and gives up if the target dies.
class TargetingState final : public LaserState {
 public:
  using LaserState::LaserState;

  void OnEnter() override {
    EventBus<UnitDiedEvent>::Register({this, &TargetingState::HandleUnitDeath});
    _aimedAt = Target();
    if (!_aimedAt) return ReturnToIdle();

    _unit.StartAiming(_unit.GetTransform(), _aimedAt->GetTransform());
    PlayStateAnimation();
    _targetingTimer->OnComplete({this, &TargetingState::Fire})->SetDuration(Settings().aimDuration)->Start();
  }

  void OnExit() override {
    StopStateAnimation();
    _targetingTimer->Stop();
    EventBus<UnitDiedEvent>::Deregister({this, &TargetingState::HandleUnitDeath});
  }

 private:
  void Fire() { _machine.SetState(_machine.AttackState); }

  void HandleUnitDeath(const UnitDiedEvent& event) {
    if (_aimedAt.Get() == event.Unit.Get()) ReturnToIdle();
  }

  /// Target selection may hear of a death first, and have replaced the current target by then.
  Ref<ITarget> _aimedAt;
  CountdownTimer::Ptr _targetingTimer = CountdownTimer::Create(_unit.Name() + "_Laser_Targeting_Timer", 0.f);
};

/// Fires at the target, or at where it stood when the aim locked.
class AttackState final : public LaserState {
 public:
  using LaserState::LaserState;

  void OnEnter() override {
    _unit.Stop();
    if (!Target()) return ReturnToIdle();

    if (Settings().lockAimBeforeShooting) {
      _lockedPosition = Target()->GetTransform().Position();
      _unit.LockAtPosition(_unit.GetTransform(), _lockedPosition);
    }
    PlayStateAnimation({this, &AttackState::OnAttackTrigger});
  }

  void FixedUpdateState() override { _unit.LookAtCurrentTarget(); }

 private:
  void OnAttackTrigger() {
    ReturnToIdle();
    if (Settings().lockAimBeforeShooting) {
      _unit.CombatController().AttackToPosition(_lockedPosition);
    } else {
      _unit.CombatController().AttackCurrentTarget();
    }
  }

  Vec2 _lockedPosition{0.f};
};

}  // namespace MonsterStates::LaserTargeter

void LaserTargetingStateMachine::BuildStates(LaserTargetingWalkingMonster& monster) {
  namespace States = MonsterStates::LaserTargeter;
  IdleState = AddState<MonsterStates::IdleState>(*this, monster, idleAnimationParam);
  MovementState = AddState<States::MovementState>(*this, monster, movementAnimationParam);
  AttackState = AddState<States::AttackState>(*this, monster, attackAnimationParam);
  EngageState = AddState<States::TargetingState>(*this, monster, targetingAnimationParam);
}

}  // namespace ingame
