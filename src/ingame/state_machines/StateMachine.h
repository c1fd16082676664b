#pragma once

#include <boost/container/small_vector.hpp>

#include "ingame/state_machines/BaseStateMachine.h"

namespace ingame {

/// One thing that a unit can be doing, shown by one bool of its animator.
class BaseState : public Object {
 public:
  /// The name of its class, without the namespace. States of one name count as the same.
  const std::string& StateName() const;

  virtual void OnEnter() {}
  virtual void UpdateState() {}
  virtual void FixedUpdateState() {}
  virtual void OnExit() { StopStateAnimation(); }

 protected:
  /// A state with an empty parameter has no animation.
  BaseState(UnitController& unit, std::string animationParam)
      : _animatedUnit(unit), _animationParam(std::move(animationParam)) {}

  void PlayStateAnimation(Callback<> animationEvent = {}, Callback<> onAnimationComplete = {},
                          bool useRandomOffset = false);
  void StopStateAnimation();

 private:
  UnitController& _animatedUnit;
  std::string _animationParam;
  mutable std::string _stateName;
};

/// A state that knows its unit and its machine by their own classes. Both outlive it.
template <class TUnit, class TStateMachine>
class State : public BaseState {
 public:
  State(TStateMachine& machine, TUnit& unit, std::string animationParam = {})
      : BaseState(unit, std::move(animationParam)), _machine(machine), _unit(unit) {}

 protected:
  TStateMachine& _machine;
  TUnit& _unit;
};

/// Keeps one current state on each layer. Changes may be asked for at any time; they are carried out at the start of
/// the next frame or physics step in which the machine is active.
class LayeredStateMachine : public BaseStateMachine {
 public:
  void Initialize(UnitController& unit) override;

  /// Requests left over from the unit's last life are dropped.
  void HandleSpawn() final;
  void HandleUnitDeath() override;
  void StartDefaultState() final;
  void UpdateState() final { RunPass(&BaseState::UpdateState); }
  void FixedUpdateState() final { RunPass(&BaseState::FixedUpdateState); }

  /// Switching it off leaves every state at once.
  void Enable(bool value) final;

  /// Of two requests for one layer the first wins. A request for the current state is ignored.
  void SetState(BaseState* state, int layer = 0);
  void AddStateToExitList(int layer);
  void AddAllStatesToExitList();
  void ExecuteStateChange();

  BaseState* CurrentState(int layer = 0) const;

 protected:
  /// Makes a state for the machine to own. The first one made is its default state.
  template <class TState, class... Args>
  TState* AddState(Args&&... args) {
    const auto state = MakeShared<TState>(std::forward<Args>(args)...);
    _states.push_back(state);
    return state.get();
  }

  void ReportWrongUnit(const std::type_info& wanted, const UnitController& unit) const;

 private:
  struct Layer {
    int number = 0;
    BaseState* current = nullptr;
    BaseState* toEnter = nullptr;
    bool isToExit = false;
  };

  Layer& LayerOf(int number);
  void ExitStates();
  void RunPass(void (BaseState::*hook)());

  bool enableLogs = false;

  bool _isActive = false;
  /// Inside the machine, beside what every pass reads: machines have one layer or two.
  boost::container::small_vector<Layer, 2> _layers;
  Ref<Component> _owner;
  std::vector<std::shared_ptr<BaseState>> _states;

  FIELDS(enableLogs)
};

/// A machine written for one class of unit. Given another, it reports that and stays without states.
template <class TUnit, class TBase = LayeredStateMachine>
class StateMachine : public TBase {
 public:
  void Initialize(UnitController& unit) final {
    TBase::Initialize(unit);
    if (auto* fitting = dynamic_cast<TUnit*>(&unit)) {
      BuildStates(*fitting);
    } else {
      this->ReportWrongUnit(typeid(TUnit), unit);
    }
  }

  TakenClass DrivenUnit() const final { return TakenClass::Of<TUnit>(); }

 protected:
  virtual void BuildStates(TUnit& unit) = 0;
};

}  // namespace ingame
