/*
 * Plays groups of tween animations one after another, each group's completion starting the next.
 * Assembly collects the groups, StartCutScene shows the object and starts the first, and Finish
 * hides it and tells the caller. A skip takes the same path as a natural end, by completing the
 * running group.
 */
#include "app/intro/IntroCutSceneManager.h"

#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Controls.h"

namespace app {

REGISTER_TYPE(IntroCutSceneManager);

void IntroCutSceneManager::OnAssembled() {
  _objectTweenAnimations.clear();
  ObjectTweenAnimationsFinder::FindAll(GetTransform(), _objectTweenAnimations);
  if (_objectTweenAnimations.empty()) throw ContentError(GetGameObject().Path() + " is a cut scene without animations");

  for (const ObjectTweenAnimations& group : _objectTweenAnimations) {
    for (TweenAnimation* animation : group.Animations()) animation->SetAutoPlay(false);
  }
}

void IntroCutSceneManager::StartCutScene(Callback<> onCutSceneComplete) {
  for (SpriteRenderer* sprite : GetComponentsInChildren<SpriteRenderer>(/*includeInactive=*/true))
    sprite->SetAlpha(0.f);
  SetActive(true);
  _onCutSceneComplete = std::move(onCutSceneComplete);
  skipButton->OnClick().Add({this, &IntroCutSceneManager::Skip});

  _currentAnimationIndex = 0;
  PlayCurrentGroup();
}

void IntroCutSceneManager::PlayCurrentGroup() {
  _objectTweenAnimations[_currentAnimationIndex].Play({this, &IntroCutSceneManager::PlayNextGroup});
}

void IntroCutSceneManager::PlayNextGroup() {
  // With three groups, index 2 is the last: 2 + 1 == 3 ends the scene.
  if (_currentAnimationIndex + 1 == _objectTweenAnimations.size()) return Finish();
  ++_currentAnimationIndex;
  PlayCurrentGroup();
}

void IntroCutSceneManager::Skip() { _objectTweenAnimations[_currentAnimationIndex].Kill(/*complete=*/true); }

void IntroCutSceneManager::Finish() {
  skipButton->OnClick().Clear();
  SetActive(false);
  // Empties the member before the call, so a callback that starts the scene anew keeps the one it
  // sets.
  std::exchange(_onCutSceneComplete, {})();
}

}  // namespace app
