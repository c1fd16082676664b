#pragma once

#include "engine/tween/TweenAnimation.h"
#include "sdk/Prelude.h"

namespace app {

/// All tween animations of one object, played together.
class ObjectTweenAnimations {
 public:
  /// Nothing when the object has no animation.
  static std::optional<ObjectTweenAnimations> TryCreate(GameObject& object);

  GameObject* LinkedObject() const { return _linkedObject; }
  const std::vector<Ref<TweenAnimation>>& Animations() const { return _animations; }

  void Play(Callback<> onComplete, Callback<> onKill = {});
  void Kill(bool complete) { _sequence.Kill(complete); }

 private:
  Ref<GameObject> _linkedObject;
  std::vector<Ref<TweenAnimation>> _animations;
  Sequence _sequence;
};

namespace ObjectTweenAnimationsFinder {

/// Appends the groups at and below `root`, a parent before its children.
void FindAll(const Transform& root, std::vector<ObjectTweenAnimations>& groups);
void TryGetAnimations(const Transform& transform, std::vector<ObjectTweenAnimations>& groups);

}  // namespace ObjectTweenAnimationsFinder
}  // namespace app
