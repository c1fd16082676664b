// The basic, melee, ranged and flying monsters, which differ in how they move and in when an attack is over.

#include "ingame/combat/UnitCombatController.h"
#include "ingame/state_machines/MonsterStates.h"

namespace ingame {
namespace MonsterStates {

/// Strikes at its animation's event, and idles when the animation ends.
class AttackState : public MonsterState {
 public:
  using MonsterState::MonsterState;

  void OnEnter() override {
    _unit.Stop();
    PlayStateAnimation({this, &AttackState::OnAttackTrigger}, {&_machine, &MonsterStateMachine::StartDefaultState});
  }

 protected:
  virtual void OnAttackTrigger() { _unit.CombatController().AttackCurrentTarget(); }
};

/// Shoots even if the target has left its range meanwhile.
class RangedAttackState final : public AttackState {
 public:
  using AttackState::AttackState;

  void UpdateState() override { _unit.LookAtCurrentTarget(); }
};

/// Breaks off when the target leaves its range.
class MeleeAttackState : public AttackState {
 public:
  using AttackState::AttackState;

  void FixedUpdateState() override {
    if (_unit.CombatController().IsCurrentTargetInRange()) {
      _unit.LookAtCurrentTarget();
    } else {
      _machine.StartDefaultState();
    }
  }
};

/// Also idles at the very moment of the hit.
class BasicAttackState final : public MeleeAttackState {
 public:
  using MeleeAttackState::MeleeAttackState;

 private:
  void OnAttackTrigger() override {
    MeleeAttackState::OnAttackTrigger();
    _machine.StartDefaultState();
  }
};

}  // namespace MonsterStates

/// Idle, movement and an attack: the machine of every monster that does nothing more.
template <class TUnit, class TMovementState, class TAttackState>
class ThreeStateMonsterMachine : public StateMachine<TUnit, AttackingMonsterStateMachine> {
  void BuildStates(TUnit& unit) final {
    this->IdleState = this->template AddState<MonsterStates::IdleState>(*this, unit, this->idleAnimationParam);
    this->MovementState = this->template AddState<TMovementState>(*this, unit, this->movementAnimationParam);
    this->EngageState = this->template AddState<TAttackState>(*this, unit, this->attackAnimationParam);
  }
};

template <class TAttackState>
using WalkerMachine = ThreeStateMonsterMachine<WalkingMonsterController, MonsterStates::WalkingState, TAttackState>;

/// Walks, and idles at the moment of its hit.
class BasicMonsterStateMachine final : public WalkerMachine<MonsterStates::BasicAttackState> {};
/// Walks, and finishes its swing unless the target leaves its range.
class MeleeBasicMonsterStateMachine final : public WalkerMachine<MonsterStates::MeleeAttackState> {};
/// Walks, and shoots.
class RangedBasicMonsterStateMachine final : public WalkerMachine<MonsterStates::RangedAttackState> {};
/// Flies, and shoots.
class FlyingMonsterStateMachine final
    : public ThreeStateMonsterMachine<FlyingMonsterController, MonsterStates::MovementState,
                                      MonsterStates::RangedAttackState> {};

REGISTER_TYPE(BasicMonsterStateMachine, MeleeBasicMonsterStateMachine, RangedBasicMonsterStateMachine,
              FlyingMonsterStateMachine);

}  // namespace ingame
