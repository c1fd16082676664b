#pragma once

#include "engine/tween/Tween.h"
#include "sdk/Prelude.h"

namespace app {

/// Holds the one running tween of a window. Assigning a tween makes a new container and leaves the old tween running;
/// SetActiveTween completes it first.
class TweenContainer {
 public:
  TweenContainer() = default;
  TweenContainer(Tween tween) : _activeTween(tween) {}
  operator Tween() const { return _activeTween; }

  Tween ActiveTween() const { return _activeTween; }

  void SetActiveTween(Tween tween) {
    _activeTween.Kill(/*complete=*/true);
    _activeTween = tween;
  }

  void Kill() const { _activeTween.Kill(); }

 private:
  Tween _activeTween;
};

}  // namespace app
