#include "engine/animation/Animator.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <set>
#include <utility>

#include "engine/animation/AnimationClip.h"
#include "engine/assets/Documents.h"
#include "engine/core/Respelling.h"
#include "engine/core/Time.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/LiveList.h"
#include "engine/scene/Loop.h"
#include "engine/scene/Scenes.h"

namespace engine {

REGISTER_TYPE(Animator);

namespace {

/// How many times a state's clip plays in that many seconds.
double PlaysIn(const AnimationState& state, double seconds) {
  return state.clip ? seconds * state.speed / state.clip->length : 0.0;
}

bool Loops(const AnimationState& state) { return state.clip && state.clip->loop; }

float PlaceInClip(const AnimationState& state, double plays) {
  return static_cast<float>(Loops(state) ? plays - std::floor(plays) : std::clamp(plays, 0.0, 1.0));
}

LiveList<Animator> liveAnimators;

void UpdateAnimators() {
  liveAnimators.ForEach("an animator",
                        [](Animator& animator) { animator.Advance(Time::Delta(), Time::UnscaledDelta()); });
}

struct PlaysDeclaration {
  std::string owner;
  std::vector<std::string> names;
  const Animator* (*find)(const Component& component);
};

std::vector<PlaysDeclaration>& PlaysDeclarations() {
  static std::vector<PlaysDeclaration> declarations;
  return declarations;
}

/// The state of a set that spells a name otherwise, by case or blanks, or null.
const AnimationState* RespellingIn(const AnimationSet& set, std::string_view name) {
  const auto respelt =
      std::ranges::find_if(set.states, [&](const AnimationState& state) { return AreRespellings(state.name, name); });
  return respelt != set.states.end() ? &*respelt : nullptr;
}

/// Each state that the code plays on an animator of a template or a scene, by name, is one of its set's. The state
/// that spells it otherwise is the slip, where its name is written; else the set lacks it, where it is named.
void CheckStatesThatTheCodePlays() {
  std::set<std::string> faults;
  for (const Component* component : Scenes::FindWrittenComponents<Component>()) {
    for (const PlaysDeclaration& declaration : PlaysDeclarations()) {
      const Animator* animator = declaration.find(*component);
      if (!animator) continue;
      for (const std::string& name : declaration.names) {
        try {
          Animator::RefuseMissingState(*animator, name, declaration.owner);
        } catch (const LocatedError& error) {
          faults.insert(error.what());
        }
      }
    }
  }
  if (!faults.empty()) throw LocatedError(fmt::format("{}", fmt::join(faults, "; ")));
}

std::vector<void (*)(std::vector<StateAsk>&)>& AskSources() {
  static std::vector<void (*)(std::vector<StateAsk>&)> sources;
  return sources;
}

/// A state that the animations lack never plays. Where a state that spells it otherwise by case or blanks stands for
/// it, the slip is the state's when other animations that are asked spell it as the field asks, and else the field's,
/// which may be written in a base that many extend; either is told where it is written, once.
void CheckStatesThatContentNames() {
  std::vector<StateAsk> asks;
  for (const auto collect : AskSources()) collect(asks);
  // The states of every animations that are asked, spelt as they are: a name that some give is spelt right.
  std::set<std::string, std::less<>> given;
  for (const StateAsk& ask : asks) {
    for (const AnimationState& state : ask.set->states) given.insert(state.name);
  }
  // The animations that each field asks, by where it is written, or by the value the code left in it.
  std::map<const void*, std::vector<const AnimationSet*>> askedBy;
  const auto fieldOf = [](const StateAsk& ask) -> const void* {
    if (const JsonPlace* place = PlaceOfValue(ask.name)) return place;
    return ask.name;
  };
  for (const StateAsk& ask : asks) {
    std::vector<const AnimationSet*>& sets = askedBy[fieldOf(ask)];
    if (std::ranges::count(sets, ask.set) == 0) sets.push_back(ask.set);
  }
  std::set<std::string> faults;
  std::set<const JsonPlace*> toldFields;
  for (const StateAsk& ask : asks) {
    const auto missing = Animator::MissingState(*ask.set, *ask.name);
    if (!missing) continue;
    try {
      if (const AnimationState* respelt = RespellingIn(*ask.set, *ask.name); respelt && given.contains(*ask.name)) {
        Assets::RefuseValue(&respelt->name, "name",
                            fmt::format("{} ask these animations for the state \"{}\", as other animations spell it, "
                                        "which differs from this one only in case or blanks",
                                        ask.askers, *ask.name));
      }
      // A name that content left to its default is the code's spelling, which the animations lack: told once, where
      // their states are written.
      if (!PlaceOfValue(ask.name)) {
        Assets::RefuseValue(&ask.set->states, "states",
                            fmt::format("{} play \"{}\" on these animations unless told otherwise; {}", ask.askers,
                                        *ask.name, *missing));
      }
      // Where most of the other animations that the field asks hold the state, these are the ones that dropped it.
      std::vector<std::string> holders;
      std::size_t lacking = 0;
      for (const AnimationSet* other : askedBy[fieldOf(ask)]) {
        if (!Animator::MissingState(*other, *ask.name))
          holders.push_back(Assets::OriginOf(*other));
        else
          ++lacking;
      }
      if (holders.size() > lacking) {
        const JsonPlace* place = PlaceOfValue(ask.name);
        Assets::RefuseValue(
            &ask.set->states, "states",
            fmt::format("{} play \"{}\" on these animations, as {} asks, and the other animations "
                        "that it asks hold it ({}); {}",
                        ask.askers, *ask.name, place ? Documents::Describe(*place) : std::string(ask.field),
                        fmt::join(holders, ", "), *missing));
      }
      // A field that a base wrote is told once, whatever takes it.
      if (!toldFields.insert(PlaceOfValue(ask.name)).second) continue;
      Assets::RefuseValue(ask.name, ask.field,
                          fmt::format("{} plays \"{}\" on {}, whose animations are {}; {}", ask.player, *ask.name,
                                      ask.target, Assets::OriginOf(*ask.set), *missing));
    } catch (const LocatedError& error) {
      faults.insert(error.what());
    }
  }
  if (!faults.empty()) throw LocatedError(fmt::format("{}", fmt::join(faults, "; ")));
}

std::vector<std::string>& FloatsThatTheCodeSets() {
  static std::vector<std::string> names;
  return names;
}

/// A state's offset is a float that the code sets by name; one that it never sets leaves the clip unshifted.
void CheckOffsetsThatTheCodeSets() {
  const std::vector<std::string>& known = FloatsThatTheCodeSets();
  std::set<std::string> faults;
  for (const Asset* asset : Assets::Loaded()) {
    const auto* set = dynamic_cast<const AnimationSet*>(asset);
    if (!set) continue;
    for (const AnimationState& state : set->states) {
      if (state.offset.empty() || std::ranges::count(known, state.offset) > 0) continue;
      const std::vector<std::string> nearest = Nearest(state.offset, known);
      try {
        Assets::RefuseValue(&state.offset, "offset",
                            fmt::format("the game sets no float \"{}\" on an animator, so the state \"{}\" is never "
                                        "shifted; {} {}",
                                        state.offset, state.name, nearest.empty() ? "it sets" : "the nearest are:",
                                        fmt::join(nearest.empty() ? known : nearest, ", ")));
      } catch (const LocatedError& error) {
        faults.insert(error.what());
      }
    }
  }
  if (!faults.empty()) throw LocatedError(fmt::format("{}", fmt::join(faults, "; ")));
}

}  // namespace

REGISTER_CONTENT_CHECK(CheckStatesThatTheCodePlays);
REGISTER_CONTENT_CHECK(CheckStatesThatContentNames);
REGISTER_CONTENT_CHECK(CheckOffsetsThatTheCodeSets);
RUN_IN_PHASE(Phase::Animators, UpdateAnimators);

void Animator::DeclarePlays(std::string owner, std::vector<std::string> names,
                            const Animator* (*find)(const Component& component)) {
  PlaysDeclarations().push_back({std::move(owner), std::move(names), find});
}

void Animator::DeclareAsks(void (*collect)(std::vector<StateAsk>& asks)) { AskSources().push_back(collect); }

void Animator::DeclareFloats(std::initializer_list<std::string_view> names) {
  for (const std::string_view name : names) FloatsThatTheCodeSets().emplace_back(name);
}

void Animator::RefuseMissingState(const Animator& animator, std::string_view name, std::string_view player) {
  const AnimationSet* set = animator.Animations();
  if (!set) return;
  const auto missing = MissingState(*set, name);
  if (!missing) return;
  const std::string message = fmt::format("the game plays the state \"{}\" on {}; {}", name, player, *missing);
  if (const AnimationState* respelt = RespellingIn(*set, name)) Assets::RefuseValue(&respelt->name, "name", message);
  Assets::RefuseValue(FieldList::Of(animator).Find("animations")->value, "animations", message);
}

std::optional<std::string> Animator::MissingState(const AnimationSet& set, std::string_view name) {
  if (name.empty() || std::ranges::count(set.states, name, &AnimationState::name) > 0) return std::nullopt;
  std::vector<std::string> names;
  for (const AnimationState& state : set.states) names.push_back(state.name);
  const std::vector<std::string> nearest = Nearest(name, names);
  return fmt::format("its animations have no state of that name{}{}",
                     nearest.empty() ? "" : "; the nearest are: ", fmt::join(nearest, ", "));
}

Animator::Animator() = default;
Animator::~Animator() = default;

void Animator::OnEnable() {
  liveAnimators.Add(*this);
  EnterWantedState();
}

void Animator::OnDisable() {
  liveAnimators.Remove(*this);
  Reset();
}

void Animator::SetAnimations(const AnimationSet* set) {
  Reset();
  _rig.reset();
  animations = set;
  EnterWantedState();
}

void Animator::Reset() {
  _parameters.clear();
  _triggered = None;
  Enter(None);
  _blend = 1.f;
  _clock = 0.0;
  if (_rig) _rig->ShowRestPose();
}

int Animator::IndexOf(std::string_view name) const {
  if (!animations || name.empty()) return None;
  const auto found = std::ranges::find(animations->states, name, &AnimationState::name);
  return found == animations->states.end() ? None : static_cast<int>(found - animations->states.begin());
}

Animator::Parameters& Animator::ParametersOf(int state) {
  _parameters.resize(animations->states.size());
  return _parameters[state];
}

void Animator::SetBool(std::string_view name, bool value) {
  const int state = IndexOf(name);
  if (state == None || ParametersOf(state).isSet == value) return;
  ParametersOf(state).isSet = value;
  // A new bool takes over from a triggered state that would otherwise never end.
  if (value && _triggered != None && (Loops(animations->states[_triggered]) || animations->states[_triggered].hold))
    _triggered = None;
  EnterWantedState();
}

bool Animator::GetBool(std::string_view name) const {
  const int state = IndexOf(name);
  return state != None && state < std::ssize(_parameters) && _parameters[state].isSet;
}

void Animator::SetTrigger(std::string_view name) {
  const int state = IndexOf(name);
  if (state == None) return;
  _triggered = state;
  if (WantedState() == state)
    Enter(state);
  else
    EnterWantedState();
}

void Animator::SetFloat(std::string_view name, float value) {
  if (!animations) return;
  for (int state = 0; state < std::ssize(animations->states); ++state)
    if (animations->states[state].offset == name) ParametersOf(state).offset = value;
}

std::string_view Animator::StateName() const {
  return _state == None ? std::string_view() : animations->states[_state].name;
}

int Animator::WantedState() const {
  if (!animations) return None;
  for (int state = 0; state < std::ssize(animations->states); ++state)
    if (state == _triggered || (state < std::ssize(_parameters) && _parameters[state].isSet)) return state;
  return IndexOf(animations->fallback);
}

void Animator::EnterWantedState() {
  const int wanted = WantedState();
  // A trigger that loses to a state of higher priority is spent.
  if (wanted != _triggered) _triggered = None;
  if (wanted != _state) Enter(wanted);
}

void Animator::Enter(int state) {
  _state = state;
  _time = 0.0;
  ++_entryCount;
  // Until something has been shown there is no pose to fade from.
  _blend = _clock > 0.0 ? 0.f : 1.f;
  if (_rig) _rig->BeginBlend();
}

void Animator::Advance(float delta, float unscaledDelta) {
  if (!animations) return;
  if (_triggered != None && _time >= 1.0 && !Loops(animations->states[_state]) && !animations->states[_state].hold) {
    _triggered = None;
    EnterWantedState();
  }
  if (_state == None && !IsInTransition() && _clock > 0.0) return;

  static const AnimationState Rest;
  const AnimationState& state = _state == None ? Rest : animations->states[_state];
  const float seconds = (unscaled ? unscaledDelta : delta) * std::max(speed, 0.f);
  const double before = _time;
  _time += PlaysIn(state, seconds);
  _clock += seconds;
  _blend = state.blend > 0.f ? std::min(_blend + seconds / state.blend, 1.f) : 1.f;

  ShowPose();
  if (state.clip && !state.clip->events.empty()) RaiseEvents(before, _time);
}

void Animator::ShowPose() {
  if (_rig && std::exchange(_mayNotFitRig, false) && !_rig->Fits(GetTransform())) {
    _rig->ShowRestPose();
    _rig.reset();
  }
  if (!_rig) _rig.emplace(GetTransform(), *animations);

  std::array<Rig::Layer, 2> layers;
  std::size_t layerCount = 0;
  if (_state != None) {
    const AnimationState& state = animations->states[_state];
    layers[layerCount++] = {_state, PlaceInClip(state, _time + ParametersOf(_state).offset)};
    if (const int beneath = IndexOf(state.over); beneath != None && ParametersOf(beneath).isSet) {
      const AnimationState& lower = animations->states[beneath];
      layers[layerCount++] = {beneath, PlaceInClip(lower, PlaysIn(lower, _clock))};
    }
  }
  if (!_rig->Show(std::span(layers.data(), layerCount), _blend)) {
    // A part has died: the rest go back to their rest pose, and a new rig poses what is left.
    _rig->ShowRestPose();
    _rig.emplace(GetTransform(), *animations);
    _rig->Show(std::span(layers.data(), layerCount), _blend);
  }
}

void Animator::RaiseEvents(double from, double to) {
  const AnimationClip& clip = *animations->states[_state].clip;
  const double offset = ParametersOf(_state).offset;
  from += offset;
  to += offset;

  // A listener may change the state or pool the object; the rest of the old clip's events are then void.
  const int entry = _entryCount;
  const auto firstLoop = static_cast<std::int64_t>(std::max(std::ceil(from) - 1.0, 0.0));
  const auto lastLoop = clip.loop ? static_cast<std::int64_t>(std::floor(to)) : std::int64_t{0};
  for (std::int64_t loop = firstLoop; loop <= lastLoop; ++loop) {
    for (const float moment : clip.events) {
      const double at = static_cast<double>(loop) + moment;
      if (at >= from && at < to && entry == _entryCount) Event();
    }
  }
}

}  // namespace engine
