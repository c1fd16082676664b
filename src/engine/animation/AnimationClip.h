#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/assets/Assets.h"
#include "engine/core/Math.h"
#include "engine/tween/Curve.h"

namespace engine {

class Sprite;

/// What a clip does to some parts of an object. The curves run over 0..1 of the clip and are relative to the rest
/// pose: offsets and turns add to it, scales and alpha multiply it. Several tracks on one part add up.
struct AnimationTrack {
  /// Names or paths of children; "*" is every child, and no name at all is the animated object itself.
  /// A part that the object lacks is passed over, but one that no picture or object has anywhere is refused.
  std::vector<std::string> parts;
  std::vector<std::string> except;
  /// Turns and scales the parts as one figure round their parent's origin, instead of each round its own joint.
  bool asOne = false;

  std::optional<Curve> x;
  std::optional<Curve> y;
  std::optional<Curve> rotation;
  std::optional<Curve> scale;
  std::optional<Curve> scaleX;
  std::optional<Curve> scaleY;
  std::optional<Curve> alpha;
  /// Spread evenly over the clip; they multiply the rest colour.
  std::vector<Color> colors;
  /// Shown one after another, each for the same time.
  std::vector<const Sprite*> sprites;

  FIELDS(Distinct(parts), Distinct(except), asOne, x, y, rotation, scale, scaleX, scaleY, alpha, colors, sprites)
};

/// One key-framed motion, such as a walk cycle. It names the parts that it moves, so it fits every character.
class AnimationClip final : public Asset {
 public:
  /// In seconds: from a hundredth of one to an hour.
  float length = 1.f;
  /// A clip that doesn't loop holds its last pose.
  bool loop = false;
  /// Moments (0..1) at which the animator raises its event, once a loop.
  std::vector<float> events;
  std::vector<AnimationTrack> tracks;

  FIELDS(Within(length, 0.01, 3600), loop, Within(events, 0, 1), tracks)
};

/// A clip, and when an animator plays it.
struct AnimationState {
  /// The state's name and that of its parameter: it is wanted while that bool is set, or after that trigger.
  std::string name;
  const AnimationClip* clip = nullptr;
  /// A triggered state ends with its clip, unless the clip loops or this is set; then the next trigger ends it.
  bool hold = false;
  /// A float parameter (0..1) that shifts the clip, so that a crowd doesn't move in step.
  std::string offset;
  /// Another state whose motion is added to this one while its bool is set: walking beneath an attack.
  std::string over;
  float speed = 1.f;
  /// Seconds over which the pose before fades into this state.
  float blend = 0.1f;

  FIELDS(name, clip, hold, offset, over, speed, Within(blend, 0, 10))
};

/// The states of an animator in order of priority: the first one that is wanted plays.
class AnimationSet final : public Asset {
 public:
  void OnLoaded() override;

  std::vector<AnimationState> states;
  /// The state that plays when none is wanted. Without it the object returns to its rest pose.
  std::string fallback;

  FIELDS(states, fallback)
};

}  // namespace engine
