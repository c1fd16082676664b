#pragma once

#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/tween/Appearance.h"

namespace engine {

class AnimationSet;
class Puppet;
class Transform;
struct AnimationTrack;

/// The parts of one object that an animation set moves, looked up once, with their rest poses.
///
/// A frame is some calls of `Add` and then one of `Show`. Only what some clip of the set animates is ever written,
/// so other code may own the rest.
class Rig {
 public:
  Rig(Transform& root, const AnimationSet& animations);

  /// False once children have come or gone, or its puppet has changed its art.
  bool Fits(const Transform& root) const;

  /// Adds a state's clip, at `time` (0..1), to the pose being built.
  void Add(int state, float time);
  /// Shows the pose that was built, mixed by `blend` (0..1) with the one shown at `BeginBlend`.
  void Show(float blend);
  void BeginBlend();
  void ShowRestPose();

 private:
  /// A difference from the rest pose.
  struct Pose {
    Vec2 offset{0.f};
    float rotation = 0.f;
    Vec2 scale{1.f};
    Color color;
    const Sprite* sprite = nullptr;
  };

  struct Part {
    Ref<Transform> transform;
    Appearance appearance;
    Vec2 restPosition{};
    float restRotation = 0.f;
    Vec2 restScale{};
    Color restColor;
    const Sprite* restSprite = nullptr;

    Pose next;
    Pose shown;
    Pose blendFrom;
    bool moves = false;
    bool turns = false;
    bool scales = false;
    bool fades = false;
    bool recolors = false;
    bool flips = false;
  };

  struct BoundTrack {
    const AnimationTrack* track = nullptr;
    std::vector<std::size_t> parts;
  };

  static Pose Sample(const AnimationTrack& track, float time);
  static Pose Blend(const Pose& from, const Pose& to, float amount);
  static void Write(const Part& part);

  bool HasNewArt() const;
  BoundTrack Bind(Transform& root, const AnimationTrack& track);
  std::size_t PartFor(Transform& transform);

  std::vector<Part> _parts;
  std::vector<std::vector<BoundTrack>> _tracksByState;
  std::size_t _childCount = 0;
  Ref<Puppet> _puppet;
  const Sprite* _art = nullptr;
};

}  // namespace engine
