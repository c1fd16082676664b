#pragma once

#include "engine/tween/Tween.h"
#include "sdk/Prelude.h"

namespace engine {
class Sprite;
}

namespace app {

class ImageController;
class TextController;

/// Shows a value against its maximum as a bar and as a text, with another look once the bar is full.
class FillbarController : public Component {
 public:
  void Init(int maxFill, int currentFill, const Sprite* icon = nullptr);
  virtual void SetCurrentFill(int value);
  void SetMaxFill(int value);
  virtual void ShowFill();

  /// The numbers change at once, and the bar follows.
  Sequence SetCurrentFillAnimated(int currentFill);

  /// These move the bar from an earlier value to where it stands, in place of the animation that is running.
  Sequence AnimateFromFill(int from);
  Sequence AnimateFromFormerCurrentAndMax() { return AnimateFromFill(_formerCurrentFill); }
  Sequence AnimateFromCurrentReduced(int additional) { return AnimateFromFill(_currentFill - additional); }

  /// Null keeps the icon.
  void SetIcon(const Sprite* icon);
  const Sprite* Icon() const { return _icon; }

  int CurrentFill() const { return _currentFill; }
  int MaxFill() const { return _maxFill; }

  /// From 0 to 1. Nothing to reach counts as reached.
  static float GetFillPercentage(int currentFill, int maxFill);
  float GetCurrentFillPercentage() const { return GetFillPercentage(_currentFill, _maxFill); }

  /// Picks the look for where the bar stands.
  void SwitchBar();

 private:
  Ref<TextController> textController;
  Ref<RectTransform> fill;
  Ref<GameObject> fillObject;
  Ref<GameObject> filledObject;
  Ref<ImageController> imageControllerIcon;

  int _formerCurrentFill = 0;
  int _currentFill = 0;
  int _maxFill = 0;
  const Sprite* _icon = nullptr;
  Sequence _fromToFillSequence;

  FIELDS(textController, Required(fill), Required(fillObject), Apart(Required(filledObject), fillObject),
         imageControllerIcon)
};

}  // namespace app
