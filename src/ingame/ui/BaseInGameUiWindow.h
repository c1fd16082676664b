#pragma once

#include "engine/tween/Tween.h"
#include "engine/ui/Widget.h"
#include "ingame/ui/Events.h"

namespace ingame {

/// A window of the level, which fades in and out on unscaled time. The game is paused while a modal one is open.
class BaseInGameUiWindow : public Component {
 public:
  enum class WindowTypes { Modal, Popup };

  virtual IngameWindowId Id() const = 0;
  WindowTypes WindowType() const { return windowType; }

  /// Once, when the level starts. It leaves the window hidden.
  virtual void Initialize();

  /// For the manager: ask for a window with an InGameUiWindowRequestEvent.
  virtual void Show();
  virtual void Hide();

 protected:
  virtual void OnShowComplete() {}
  virtual void OnHideComplete() {}
  void OnDisable() override { _fade.Kill(); }
  void EnableInteraction(bool isEnabled);

 private:
  void HandleHideComplete();

  Ref<CanvasGroup> canvasGroup;
  WindowTypes windowType = WindowTypes::Modal;
  float windowFadeDuration = 0.25f;

  Tween _fade;

  FIELDS(Required(canvasGroup), windowType, Within(windowFadeDuration, 0, 60))
};

}  // namespace ingame
