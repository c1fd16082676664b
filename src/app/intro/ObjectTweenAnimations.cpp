/*
 * Gathers the tween animations of each object in a tree into a group and plays a group as one
 * sequence. FindAll walks the tree and leaves out objects without animations. Play builds a fresh
 * sequence each time and keeps it, as Kill acts on the one stored last.
 */
#include "app/intro/ObjectTweenAnimations.h"

#include "engine/tween/Tweens.h"
#include "sdk/logger/Logger.h"

namespace app {

std::optional<ObjectTweenAnimations> ObjectTweenAnimations::TryCreate(GameObject& object) {
  const std::vector<TweenAnimation*> animations = object.GetComponents<TweenAnimation>();
  if (animations.empty()) return std::nullopt;

  ObjectTweenAnimations group;
  group._linkedObject = &object;
  group._animations.assign(animations.begin(), animations.end());
  return group;
}

void ObjectTweenAnimations::Play(Callback<> onComplete, Callback<> onKill) {
  _sequence = Tweens::Sequence();
  _sequence.SetId(_linkedObject->Name() + " Tween Animations").SetLink(_linkedObject);
  for (TweenAnimation* animation : _animations) {
    if (const Tween tween = animation->GetTween()) {
      // Joined tweens start together, so tweens of 1 and 3 seconds complete the group after 3.
      _sequence.Join(tween);
    } else {
      Logger::LogError(
          this, fmt::format("{} has null tween in animation name: {}", _linkedObject->Name(), animation->Name()));
    }
  }
  _sequence.OnComplete(std::move(onComplete)).OnKill(std::move(onKill));
}

// Goes depth first: a child's own children come before its next sibling. The list is only added
// to, so a caller that reuses it clears it first.
void ObjectTweenAnimationsFinder::FindAll(const Transform& root, std::vector<ObjectTweenAnimations>& groups) {
  TryGetAnimations(root, groups);
  for (const Transform* child : root.Children()) FindAll(*child, groups);
}

void ObjectTweenAnimationsFinder::TryGetAnimations(const Transform& transform,
                                                   std::vector<ObjectTweenAnimations>& groups) {
  if (auto group = ObjectTweenAnimations::TryCreate(transform.GetGameObject())) groups.push_back(std::move(*group));
}

}  // namespace app
