/*
 * Runs a unit's states in numbered layers, each with at most one current state. Requests are only
 * noted in the layer; the next pass carries them out, first all exits, then the entries, and then
 * calls the pass's hook on whatever is current. So a state may ask for a change from within its
 * own hooks without being left in the middle of one.
 */
#include "ingame/state_machines/StateMachine.h"

#include "ingame/units/UnitController.h"
#include "ingame/units/view/BaseUnitView.h"
#include "sdk/logger/Logger.h"

namespace ingame {

TakenClass BaseStateMachine::DrivenUnit() const { return TakenClass::Of<UnitController>(); }

const std::string& BaseState::StateName() const {
  // Worked out on first use, since typeid would yield only the base class while the base
  // constructor runs. SetState compares these names.
  if (_stateName.empty()) _stateName = TypeName(typeid(*this));
  return _stateName;
}

void BaseState::PlayStateAnimation(Callback<> animationEvent, Callback<> onAnimationComplete, bool useRandomOffset) {
  _animatedUnit.UnitView().PlayAnimation(_animationParam, std::move(animationEvent), std::move(onAnimationComplete),
                                         useRandomOffset);
}

void BaseState::StopStateAnimation() { _animatedUnit.UnitView().StopAnimation(_animationParam); }

void LayeredStateMachine::Initialize(UnitController& unit) {
  _owner = &unit;
  _isActive = false;
  _layers.clear();
  _states.clear();
}

void LayeredStateMachine::ReportWrongUnit(const std::type_info& wanted, const UnitController& unit) const {
  Logger::LogError(this, fmt::format("You are trying to assign {} state machine behaviour to the {} this is not "
                                     "supported! Check UnitConfig of {}",
                                     TypeName(wanted), TypeName(typeid(unit)), unit.BaseConfig().Template()->Name()));
}

void LayeredStateMachine::HandleSpawn() {
  for (Layer& layer : _layers) {
    // Requests left over from before the spawn would otherwise block the default state, as the
    // first one queued wins.
    layer.toEnter = nullptr;
    layer.isToExit = false;
  }
  StartDefaultState();
}

void LayeredStateMachine::HandleUnitDeath() {
  AddAllStatesToExitList();
  ExecuteStateChange();
}

void LayeredStateMachine::StartDefaultState() {
  if (!_states.empty()) SetState(_states.front().get());
}

void LayeredStateMachine::Enable(bool value) {
  if (!value) {
    // Exits run directly rather than through ExecuteStateChange, which would also enter queued
    // states on a machine that is being switched off.
    AddAllStatesToExitList();
    ExitStates();
  }
  _isActive = value;
}

void LayeredStateMachine::SetState(BaseState* state, int layerNumber) {
  if (!state) return Logger::LogError(this, "Trying to set null state! State change canceled.");

  Layer& layer = LayerOf(layerNumber);
  if (layer.current && layer.current->StateName() == state->StateName()) return;

  layer.isToExit = true;
  // The first request wins: with idle queued, a later call for an attack state is logged and
  // dropped, and idle is entered. Asking again for the queued state itself is silent.
  if (const BaseState* queued = layer.toEnter; queued && queued != state) {
    return Logger::LogWarning(
        this, fmt::format("{} is trying to enter state: {} in layer: {} but another state in this layer exits! "
                          "Existing state: {}",
                          _owner->Name(), QualifiedTypeName(typeid(*state)), layerNumber,
                          QualifiedTypeName(typeid(*queued))));
  }
  layer.toEnter = state;
}

void LayeredStateMachine::AddStateToExitList(int layer) {
  if (CurrentState(layer)) LayerOf(layer).isToExit = true;
}

void LayeredStateMachine::AddAllStatesToExitList() {
  for (Layer& layer : _layers) layer.isToExit = layer.isToExit || layer.current;
}

// A hook may add a layer or kill the unit, so the loops that call hooks go by index.

void LayeredStateMachine::ExecuteStateChange() {
  // While the machine is inactive, requests stay queued for the first pass after it is enabled.
  if (!_isActive) return;

  ExitStates();
  for (std::size_t i = 0; i < _layers.size(); ++i) {
    // The slot is emptied before OnEnter, so a state can request its successor while it is being
    // entered; in its own layer that waits for the next pass.
    if (BaseState* state = std::exchange(_layers[i].toEnter, nullptr)) {
      _layers[i].current = state;
      state->OnEnter();
    }
  }
}

void LayeredStateMachine::ExitStates() {
  for (std::size_t i = 0; i < _layers.size(); ++i) {
    if (!std::exchange(_layers[i].isToExit, false)) continue;
    // A layer may be flagged with nothing current, as SetState sets the flag regardless.
    if (BaseState* state = std::exchange(_layers[i].current, nullptr)) state->OnExit();
  }
}

void LayeredStateMachine::RunPass(void (BaseState::*hook)()) {
  // Changes come first, so a newly entered state gets this hook in the same pass.
  ExecuteStateChange();
  for (std::size_t i = 0; i < _layers.size(); ++i) {
    if (BaseState* state = _layers[i].current) (state->*hook)();
  }
}

BaseState* LayeredStateMachine::CurrentState(int layer) const {
  const auto found = std::ranges::find(_layers, layer, &Layer::number);
  return found != _layers.end() ? found->current : nullptr;
}

// Creates a layer on first use, whereas CurrentState merely looks and gives null for an unknown
// number.
LayeredStateMachine::Layer& LayeredStateMachine::LayerOf(int number) {
  const auto found = std::ranges::find(_layers, number, &Layer::number);
  return found != _layers.end() ? *found : _layers.emplace_back(Layer{.number = number});
}

}  // namespace ingame
