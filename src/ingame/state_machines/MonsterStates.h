#pragma once

#include "ingame/monsters/MonsterControllers.h"
#include "ingame/state_machines/StateMachine.h"
#include "ingame/units/Events.h"

namespace ingame {

/// What all monsters' machines share: a monster idles until it has a target, moves into range and engages it.
class MonsterStateMachine : public LayeredStateMachine {
 public:
  BaseState* IdleState = nullptr;
  BaseState* MovementState = nullptr;

  /// What it does on coming into range: attack, aim or jump.
  BaseState* EngageState = nullptr;

  std::vector<std::pair<std::string_view, const std::string*>> PlayedStates() const override {
    return {{"idleAnimationParam", &idleAnimationParam}, {"movementAnimationParam", &movementAnimationParam}};
  }

 protected:
  std::string idleAnimationParam;
  std::string movementAnimationParam;

  FIELDS_WITH(LayeredStateMachine, idleAnimationParam, movementAnimationParam)
};

/// The machine of a monster that has an attack animation.
class AttackingMonsterStateMachine : public MonsterStateMachine {
 public:
  std::vector<std::pair<std::string_view, const std::string*>> PlayedStates() const override {
    auto played = MonsterStateMachine::PlayedStates();
    played.emplace_back("attackAnimationParam", &attackAnimationParam);
    return played;
  }

 protected:
  std::string attackAnimationParam;

  FIELDS_WITH(MonsterStateMachine, attackAnimationParam)
};

namespace MonsterStates {

using MonsterState = State<BaseMonsterController, MonsterStateMachine>;

/// Stands and looks for a target in every physics step.
class IdleState : public MonsterState {
 public:
  using MonsterState::MonsterState;

  void OnEnter() override;
  void FixedUpdateState() override { Decide(); }

 protected:
  void Decide();
};

/// Heads for the near edge of its target, and chooses anew when that target goes or another of its category comes.
class MovementState : public MonsterState {
 public:
  using MonsterState::MonsterState;

  void OnEnter() override;
  void UpdateState() final;
  void OnExit() override;

 protected:
  /// Each frame, before the range is tested.
  virtual void Steer(const ITarget& target);
  virtual Vec2 TargetPoint(const ITarget& target) const;

  /// How far the target may be from the point that the monster was sent to.
  virtual float Tolerance() const { return _unit.Config().CurrentRange(); }

  bool HasMovedAway(const ITarget& target) const;
  void StartMovingTo(const ITarget& target);

 private:
  void HandleUnitSpawned(const UnitSpawnedEvent& event);
  void HandleUnitDisabled(const UnitDisabledEvent& event);

  Vec2 _lastTargetPosition{0.f};
};

/// Follows its own speed, and aims once more near the end of its path, when it knows from which side it comes.
class WalkingState : public MovementState {
 public:
  WalkingState(MonsterStateMachine& machine, WalkingMonsterController& walker, std::string animationParam)
      : MovementState(machine, walker, std::move(animationParam)), _walker(walker) {}

 private:
  static constexpr float ApproachPointSelectionDistance = 5.f;

  void Steer(const ITarget& target) override;

  WalkingMonsterController& _walker;
  bool _isApproachPointSelected = false;
};

}  // namespace MonsterStates
}  // namespace ingame
