// The machines of the units that don't move by themselves.

#include "ingame/buildings/TownHouseController.h"
#include "ingame/combat/UnitCombatController.h"
#include "ingame/monsters/HingedCombatUnitController.h"
#include "ingame/state_machines/StateMachine.h"
#include "sdk/timer/Timer.h"

namespace ingame {
namespace {

bool IsReadyToFire(UnitController& unit) {
  const UnitCombatController& combat = unit.CombatController();
  return combat.IsAbleToAttack() && unit.TryFindTarget() && combat.CanAttackToCurrentTarget();
}

}  // namespace

using UnitState = State<UnitController, LayeredStateMachine>;

/// Glances around while nothing is in range, and fires at its attack animation's event.
class TowerStateMachine final : public StateMachine<TowerController> {
 public:
  BaseState* IdleState = nullptr;
  BaseState* AttackState = nullptr;

  std::vector<std::pair<std::string_view, const std::string*>> PlayedStates() const override {
    return {{"idleAnimationParam", &idleAnimationParam}, {"attackAnimationParam", &attackAnimationParam}};
  }

 private:
  void BuildStates(TowerController& tower) override;

  std::string idleAnimationParam;
  std::string attackAnimationParam;

  FIELDS_WITH(LayeredStateMachine, idleAnimationParam, attackAnimationParam)
};

namespace TowerState {

/// Glances around now and then, and turns to fire once a target is in range.
class IdleState final : public State<TowerController, TowerStateMachine> {
 public:
  using State::State;

  void OnEnter() override {
    PlayStateAnimation();
    _randomLookAroundTimer->OnLoop({this, &IdleState::LookAtRandomPosition})->Start();
  }

  void FixedUpdateState() override {
    Look();
    if (IsReadyToFire(_unit)) _machine.SetState(_machine.AttackState);
  }

  void OnExit() override {
    StopStateAnimation();
    _randomLookAroundTimer->Stop();
  }

 private:
  static constexpr Vec2 LookAroundInterval{3.f, 5.f};
  static constexpr float LookAroundDistance = 10.f;

  void Look() {
    if (_unit.CombatController().IsCurrentTargetInRange()) {
      if (_randomLookAroundTimer->State() == TimerState::Started) _randomLookAroundTimer->Stop();
      _unit.LookAtCurrentTarget();
    } else if (_randomLookAroundTimer->State() == TimerState::Stopped) {
      _randomLookAroundTimer->Start();
    }
  }

  void LookAtRandomPosition() { _unit.LookAt(_unit.Position() + Random::InsideUnitCircle() * LookAroundDistance); }

  CountdownTimer::Ptr _randomLookAroundTimer = CountdownTimer::CreateRandom(
      _unit.Name() + " Random Look Around Timer", LookAroundInterval, CountdownTimer::Forever);
};

/// Fires at the animation's event, at another target if the first is gone.
class AttackState final : public UnitState {
 public:
  using UnitState::UnitState;

  void OnEnter() override {
    _unit.LookAtCurrentTarget();
    PlayStateAnimation({this, &AttackState::HandleAttack});
  }

 private:
  void HandleAttack() {
    const ITarget* target = _unit.CombatController().CurrentTarget();
    if ((target && target->IsAlive()) || _unit.TryFindTarget()) {
      _unit.CombatController().AttackCurrentTarget({&_machine, &LayeredStateMachine::StartDefaultState});
    } else {
      _machine.StartDefaultState();
    }
  }
};

}  // namespace TowerState

void TowerStateMachine::BuildStates(TowerController& tower) {
  IdleState = AddState<TowerState::IdleState>(*this, tower, idleAnimationParam);
  AttackState = AddState<TowerState::AttackState>(*this, tower, attackAnimationParam);
}

namespace TownHouseState {

/// Fires whenever its combat controller can.
class ActiveState final : public UnitState {
 public:
  using UnitState::UnitState;

  void UpdateState() override {
    UnitCombatController& combat = _unit.CombatController();
    if (combat.IsAbleToAttack() && _unit.TryFindTarget()) combat.AttackCurrentTarget();
  }
};

/// Does nothing more.
class DeathState final : public UnitState {
 public:
  using UnitState::UnitState;
};

}  // namespace TownHouseState

/// Fires whenever it can, without an animation, until it dies.
class TownHouseStateMachine final : public StateMachine<TownHouseController> {
  void BuildStates(TownHouseController& townHouse) override {
    AddState<TownHouseState::ActiveState>(*this, townHouse);
    _deathState = AddState<TownHouseState::DeathState>(*this, townHouse);
  }

  void HandleUnitDeath() override {
    StateMachine::HandleUnitDeath();
    SetState(_deathState);
  }

  BaseState* _deathState = nullptr;
};

namespace HingedCombatUnitState {

/// Fires whenever it can.
class AttackState final : public UnitState {
 public:
  using UnitState::UnitState;

  void FixedUpdateState() override {
    if (IsReadyToFire(_unit)) _unit.CombatController().AttackCurrentTarget();
  }
};

}  // namespace HingedCombatUnitState

/// Fires whenever it can, without an animation.
class HingedCombatUnitStateMachine final : public StateMachine<HingedCombatUnitController> {
  void BuildStates(HingedCombatUnitController& unit) override {
    AddState<HingedCombatUnitState::AttackState>(*this, unit);
  }
};

namespace EmptyState {

/// Does nothing.
class IdleState final : public UnitState {
 public:
  using UnitState::UnitState;
};

}  // namespace EmptyState

/// For whatever only stands there.
class EmptyStateMachine final : public StateMachine<UnitController> {
  void BuildStates(UnitController& unit) override { AddState<EmptyState::IdleState>(*this, unit); }
};

REGISTER_TYPE(TowerStateMachine, TownHouseStateMachine, HingedCombatUnitStateMachine, EmptyStateMachine);

}  // namespace ingame
