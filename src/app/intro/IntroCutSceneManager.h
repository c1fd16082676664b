#pragma once

#include "app/intro/ObjectTweenAnimations.h"

namespace engine {
class Button;
}

namespace app {

/// The cut scene before the first level. It plays the animations below it object by object, in the order of the tree;
/// each press of the skip button finishes one object.
class IntroCutSceneManager final : public Component {
 public:
  void StartCutScene(Callback<> onCutSceneComplete);

 private:
  void OnAssembled() override;
  void PlayCurrentGroup();
  void PlayNextGroup();
  void Skip();
  void Finish();

  Ref<Button> skipButton;

  std::vector<ObjectTweenAnimations> _objectTweenAnimations;
  std::size_t _currentAnimationIndex = 0;
  Callback<> _onCutSceneComplete;

  FIELDS(Required(skipButton))
};

}  // namespace app
