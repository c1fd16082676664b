#pragma once

#include "app/ui/WindowButtons.h"
#include "app/windows/WindowExtensions.h"
#include "engine/ui/Canvas.h"

namespace metagame {

/// What becomes of the tab bar or the resource panel while a window is current.
enum class PanelVisibilityOverride { None, Hide, Force };

enum class WindowState { Closed, Open, Hidden, OnStash };

/// The shade between a pop-up and what lies beneath it. Over another pop-up it deepens until it hides it, so that one
/// frame is seen at a time and the one beneath waits behind it: a glimpse of a bigger one round the frame in front
/// would read as a second window.
class WindowDimmer final : public Component {
 public:
  void Deepen(bool isOverPopup);

 private:
  float deepAlpha = 1.f;

  std::optional<float> _alpha;

  FIELDS(deepAlpha)
};

/// A screen that lies over the world map: the root component of a template in templates/windows. It is made on the
/// first request and kept. Templates are active, so OnCreate and OnEnable precede the first OnOpen.
class BaseWindow : public Component {
 public:
  virtual WindowID WindowId() const = 0;

  WindowState GetWindowState() const { return _windowState; }

  /// Inside OnOpen this tells a push of the current window from a fresh opening: subscribe only on the latter.
  bool IsOpen() const { return _windowState == WindowState::Open; }

  Canvas& OrderingCanvas() const { return *orderingCanvas; }
  CloseButtonController* GetCloseButtonController() const { return closeButtonController; }
  PanelVisibilityOverride ResourceVisibilityOverride() const { return resourceVisibilityOverride; }
  PanelVisibilityOverride MainMenuVisibilityOverride() const { return mainMenuVisibilityOverride; }

  /// A pop-up shows what lies beneath it through its dimmer; any other window covers it.
  bool IsPopup() const { return _dimmer != nullptr; }
  /// For the window service, whenever the window becomes the current one.
  void DeepenDimmer(bool isOverPopup) const;

  /// For the window service.
  void Open(const IWindowData& windowData);
  void Close();
  virtual void Hide();

  /// Another window was pushed over this one, or that window has closed.
  virtual void OnMovedToBack() {}
  virtual void OnMovedToFront() {}

 protected:
  /// Fills the window from the request, before it is shown.
  virtual void OnOpen(const IWindowData&) {}

  /// The window is active and laid out.
  virtual void OnOpened() {}

  /// Before it is deactivated; also when the meta game ends while it is open.
  virtual void OnClose() {}

  /// An override calls it.
  void OnCreate() override;

  /// Closes whichever window is current.
  void CloseCurrentWindow() { WindowExtensions::Close(); }
  void ForceUpdateLayoutRebuild();

 private:
  void SetUpCloseButton();

  Ref<Canvas> orderingCanvas;
  Ref<CloseButtonController> closeButtonController;
  PanelVisibilityOverride resourceVisibilityOverride = PanelVisibilityOverride::None;
  PanelVisibilityOverride mainMenuVisibilityOverride = PanelVisibilityOverride::None;
  bool playOnOpenedSound = false;
  SoundId onOpenedSoundId;

  WindowState _windowState = WindowState::Closed;
  Ref<WindowDimmer> _dimmer;

  FIELDS(Required(orderingCanvas), closeButtonController, resourceVisibilityOverride, mainMenuVisibilityOverride,
         playOnOpenedSound, onOpenedSoundId)
};

/// The window of the Map tab, through which the world map is seen.
class MapWindow final : public BaseWindow {
 public:
  WindowID WindowId() const override { return WindowID::Map; }
};

}  // namespace metagame
