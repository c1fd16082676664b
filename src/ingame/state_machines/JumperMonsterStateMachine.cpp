/*
 * Drives a monster that closes in on its target, leaps at it and strikes on landing. Idle picks
 * movement or the jump, movement goes on to the jump or back to idle, and a completed jump queues
 * the landing, which ends in idle again. The states reach one another through the machine's state
 * pointers, so BuildStates has to fill these before any state runs.
 */
#include "ingame/combat/UnitCombatController.h"
#include "ingame/state_machines/MonsterStates.h"
#include "sdk/timer/Timer.h"

namespace ingame {

/// Walks up to its target, leaps onto it and strikes where it lands.
class JumperMonsterStateMachine final : public StateMachine<JumperWalkingMonsterController, MonsterStateMachine> {
 public:
  BaseState* LandingState = nullptr;

  std::vector<std::pair<std::string_view, const std::string*>> PlayedStates() const override {
    auto played = MonsterStateMachine::PlayedStates();
    played.emplace_back("jumpStateAnimation", &jumpStateAnimation);
    played.emplace_back("landingAnimationParam", &landingAnimationParam);
    return played;
  }

 private:
  void BuildStates(JumperWalkingMonsterController& jumper) override;

  std::string jumpStateAnimation;
  std::string landingAnimationParam;

  FIELDS_WITH(MonsterStateMachine, jumpStateAnimation, landingAnimationParam)
};

REGISTER_TYPE(JumperMonsterStateMachine);

namespace MonsterStates::Jumper {

using JumperState = State<JumperWalkingMonsterController, JumperMonsterStateMachine>;

/// Decides each frame.
class IdleState final : public MonsterStates::IdleState {
 public:
  using MonsterStates::IdleState::IdleState;

  void UpdateState() override { Decide(); }
  // Emptied because the shared idle state decides here; otherwise a physics step would bring a
  // second decision beside the one per frame.
  void FixedUpdateState() override {}
};

/// Heads for its target's centre, and follows it closely.
class MovementState final : public MonsterStates::MovementState {
 public:
  MovementState(MonsterStateMachine& machine, WalkingMonsterController& walker, std::string animationParam)
      : MonsterStates::MovementState(machine, walker, std::move(animationParam)), _walker(walker) {}

 private:
  static constexpr float TargetPositionChangeThreshold = 0.5f;

  Vec2 TargetPoint(const ITarget& target) const override { return target.GetTransform().Position(); }
  // HasMovedAway measures from the target's position, which is also the point walked to here, so
  // this is pure target movement: sent to (4, 0), the monster keeps its path while the target is
  // at (4.4, 0) and gets a new one at (4.6, 0).
  float Tolerance() const override { return TargetPositionChangeThreshold; }

  void Steer(const ITarget& target) override {
    _walker.UpdateAiPathFindingSpeed();
    MonsterStates::MovementState::Steer(target);
  }

  WalkingMonsterController& _walker;
};

/// Leaps at the target at the animation's event, and lands when the jump is over.
class JumpState final : public JumperState {
 public:
  using JumperState::JumperState;

  void OnEnter() override {
    _machine.SetIsMoving(true);
    _unit.Stop();
    PlayStateAnimation({this, &JumpState::StartJump});
  }

  void UpdateState() override { _unit.LookAtCurrentTarget(); }

  void OnExit() override {
    StopStateAnimation();
    _machine.SetIsMoving(false);
  }

 private:
  void StartJump() {
    if (!_unit.JumpOnTargetPosition({this, &JumpState::OnJumpComplete})) _machine.StartDefaultState();
  }

  void OnJumpComplete() {
    // SetState only queues the landing and OnExit waits for the next pass, so the flag is dropped
    // here at once; OnExit repeats it for the other ways out.
    _machine.SetIsMoving(false);
    _machine.SetState(_machine.LandingState);
  }
};

/// Lasts until the strike is over, and at least a moment.
class LandingState final : public JumperState {
 public:
  LandingState(JumperMonsterStateMachine& machine, JumperWalkingMonsterController& jumper, std::string animationParam)
      : JumperState(machine, jumper, std::move(animationParam)) {
    _minStateDurationTimer->Pause();
  }

  void OnEnter() override {
    PlayStateAnimation();
    _minStateDurationTimer->Start();

    // In cooldown there is no strike whose end could be waited for.
    UnitCombatController& combat = _unit.CombatController();
    if (combat.IsInCooldown()) return ReturnToDefaultState();
    combat.ExecuteAttackInCurrentPosition({this, &LandingState::ReturnToDefaultState});
  }

  void UpdateState() override { _unit.LookAtCurrentTarget(); }

 private:
  static constexpr float MinStateDuration = 0.1f;

  // Called when the strike ends, or at once in cooldown, and again by the timer if that was too
  // early. A strike over after 0.04 s waits for the remaining 0.06 s; one over after 0.3 s leaves
  // directly.
  void ReturnToDefaultState() {
    if (_minStateDurationTimer->Seconds() > 0.f) {
      _minStateDurationTimer->OnComplete({this, &LandingState::ReturnToDefaultState});
    } else if (_machine.CurrentState() == this) {
      // The strike or the timer may report back after this state was left, and must not pull the
      // machine out of a later one.
      _machine.StartDefaultState();
    }
  }

  CountdownTimer::Ptr _minStateDurationTimer = CountdownTimer::Create("Landing", MinStateDuration);
};

}  // namespace MonsterStates::Jumper

void JumperMonsterStateMachine::BuildStates(JumperWalkingMonsterController& jumper) {
  namespace States = MonsterStates::Jumper;
  // Added first because StartDefaultState enters the front of the state list.
  IdleState = AddState<States::IdleState>(*this, jumper, idleAnimationParam);
  EngageState = AddState<States::JumpState>(*this, jumper, jumpStateAnimation);
  MovementState = AddState<States::MovementState>(*this, jumper, movementAnimationParam);
  LandingState = AddState<States::LandingState>(*this, jumper, landingAnimationParam);
}

}  // namespace ingame
