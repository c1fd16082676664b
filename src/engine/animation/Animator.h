#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/Rig.h"
#include "engine/core/Callback.h"
#include "engine/scene/Component.h"
#include "engine/scene/RefField.h"

namespace engine {

class AnimationSet;
struct AnimationState;
class Animator;

/// Declares that the code plays these states, by their names, on the animator that `Owner`'s `field`, a
/// `Ref<Animator>`, names: content-check refuses a template or a scene whose animator lacks one, at the state of
/// another case that stands for it, or else at the animator's `animations`, with the nearest names. Without the check a
/// misspelt state is silently never played.
#define ANIMATOR_PLAYS(Owner, field, ...)                                                                           \
  RUN_AT_START(                                                                                                     \
      ::engine::Animator::DeclarePlays(#Owner "." #field, {__VA_ARGS__}, [](const ::engine::Component& component) { \
        return ::engine::FollowRefField<Owner, ::engine::Animator>(component, #field);                              \
      }))

/// Declares a source of the states that content names for the game to play on a set, such as a state machine's fields:
/// `collect` adds them once all content has loaded, and content-check refuses one that its set lacks, where the name is
/// written, or at the set's state that spells it otherwise when the other sets that are asked spell it as asked.
#define ANIMATOR_ASKS(collect) RUN_AT_START(::engine::Animator::DeclareAsks(collect))

/// Declares the float parameters that the code sets on animators, by their names: content-check refuses a state's
/// `offset` that names none of them, where it is written, with the nearest names. Without the check a misspelt offset
/// is silently never set, and a crowd moves in step.
#define ANIMATOR_SETS_FLOATS(...) RUN_AT_START(::engine::Animator::DeclareFloats({__VA_ARGS__}))

/// A state that content names for the game to play on a set, and where.
struct StateAsk {
  const AnimationSet* set = nullptr;
  /// Where the name is written.
  const std::string* name = nullptr;
  std::string_view field;
  /// Who plays it and on what, for the fault at the name: "the state machine", "the animator of the unit's template".
  std::string player;
  std::string target;
  /// Who asks, for the fault at a state that spells it otherwise: "the state machines".
  std::string askers;
};

/// Plays the clips of an `AnimationSet` on its object and the children, as bools and triggers ask for them.
///
/// Parameters that the set doesn't know are ignored. Setting one changes the state at once but never raises an
/// event inside the call. Being disabled clears the parameters and restores the rest pose.
class Animator final : public Component {
 public:
  Animator();
  ~Animator() override;

  bool Animates(const Transform& transform) const override { return transform.IsWithin(GetTransform()); }
  bool Moves(const Transform& transform) const override { return transform.IsWithin(GetTransform()); }

  /// Raised at each event of the playing clip.
  Signal<> Event;

  const AnimationSet* Animations() const { return animations; }
  void SetAnimations(const AnimationSet* set);

  /// Setting a bool that is already true doesn't restart its clip; clearing it and setting it again does.
  void SetBool(std::string_view name, bool value);
  bool GetBool(std::string_view name) const;
  /// Plays the state of that name from its start.
  void SetTrigger(std::string_view name);
  void SetFloat(std::string_view name, float value);

  float Speed() const { return speed; }
  void SetSpeed(float value) { speed = value; }
  void SetUnscaled(bool value) { unscaled = value; }

  /// Empty while no state plays.
  std::string_view StateName() const;
  /// How many times the present clip has played. It grows past 1, whether the clip loops or not.
  float NormalizedTime() const { return static_cast<float>(_time); }
  /// True from a change of state until the pose before has faded out.
  bool IsInTransition() const { return _blend < 1.f; }

  /// Lets time pass. The loop calls it once a frame on every enabled animator.
  void Advance(float delta, float unscaledDelta);

  /// For ANIMATOR_PLAYS: `find` gives the animator of a component on which the code plays the states `names`.
  static void DeclarePlays(std::string owner, std::vector<std::string> names,
                           const Animator* (*find)(const Component& component));

  /// For ANIMATOR_ASKS.
  static void DeclareAsks(void (*collect)(std::vector<StateAsk>& asks));

  /// For ANIMATOR_SETS_FLOATS.
  static void DeclareFloats(std::initializer_list<std::string_view> names);

  /// Refuses a state that the code plays by `name` on this animator, by `player`, where its set lacks it: at a state
  /// of the set that spells it otherwise, or else at the animator's `animations`. It throws a LocatedError.
  static void RefuseMissingState(const Animator& animator, std::string_view name, std::string_view player);

  /// Refuses a state that the game plays on a set, by a name that content or the code wrote, where the set has no
  /// state of that name: what to say, with the nearest names, or nothing when there is one.
  static std::optional<std::string> MissingState(const AnimationSet& set, std::string_view name);

 private:
  static constexpr int None = -1;

  /// The parameters of one state.
  struct Parameters {
    bool isSet = false;
    float offset = 0.f;
  };

  void OnEnable() override;
  void OnDisable() override;
  /// Children only come and go through here, and a puppet's new art is told the same way, so the rig need not be
  /// checked on every frame.
  void OnChildrenChanged() override { _mayNotFitRig = true; }

  int IndexOf(std::string_view name) const;
  Parameters& ParametersOf(int state);
  int WantedState() const;
  void Enter(int state);
  void EnterWantedState();
  void ShowPose();
  void RaiseEvents(double from, double to);
  void Reset();

  // A crowd advances thousands a frame, so what that reads lies together, ahead of the rig.
  const AnimationSet* animations = nullptr;
  float speed = 1.f;
  bool unscaled = false;
  /// Children have come, gone or moved, or the puppet has new art, since the rig was last checked.
  bool _mayNotFitRig = false;
  int _state = None;
  int _triggered = None;
  int _entryCount = 0;
  float _blend = 1.f;
  double _time = 0.0;
  /// Seconds since it was enabled; it times a state that plays beneath another.
  double _clock = 0.0;
  std::vector<Parameters> _parameters;
  std::optional<Rig> _rig;

  FIELDS(animations, speed, unscaled)
};

}  // namespace engine
