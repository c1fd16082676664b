#pragma once

#include <set>

#include "app/windows/WindowData.h"
#include "engine/tween/Tween.h"

namespace engine {
class LayoutElement;
class TweenAnimation;
}  // namespace engine

namespace app {
class ButtonController;
}

namespace metagame {

/// One tab of the main menu.
class MainMenuButtonController final : public Component {
 public:
  /// Opens the request, or without one the tab's own window.
  void Select(WindowRequest windowData);
  void Deselect();

  const MainMenuButton& ButtonType() const { return buttonType; }
  const WindowID& WindowId() const { return windowId; }
  const ButtonController* Button() const { return button.Get(); }
  LayoutElement& GetLayoutElement() const { return *layoutElement; }
  Transform& CenterTransform() const { return *centerTransform; }

 private:
  void OnEnable() override;

  std::vector<Ref<TweenAnimation>> animateInTweens;
  Ref<ButtonController> button;
  Ref<LayoutElement> layoutElement;
  Ref<Transform> centerTransform;
  MainMenuButton buttonType = MainMenuButton::None;
  WindowID windowId = WindowID::None;

  FIELDS(Distinct(animateInTweens), Required(button), Required(layoutElement), Required(centerTransform), buttonType,
         windowId)
};

/// The bar of tabs: it slides in and out, widens the selected tab and keeps the highlight under it.
class MainMenuPanelController final : public Component {
 public:
  static constexpr float ShownY = 152.5617f;
  static constexpr float HiddenY = -100.f;

  void SetVisible(bool isVisible);
  bool IsVisible() const { return _isVisible; }
  void Collapse(MainMenuButtonController& button);
  void MoveHighlight(MainMenuButtonController& button);

 private:
  void OnAssembled() override;

  Ref<RectTransform> highlight;
  int preferredWidthExpanded = 0;
  int preferredWidthCollapsed = 0;
  Ref<RectTransform> rect;

  Tween _collapseTween;
  Tween _showTween;
  Tween _expandTween;
  Tween _anchorTween;
  bool _isVisible = true;

  FIELDS(Required(highlight), preferredWidthExpanded, preferredWidthCollapsed, Required(rect))
};

/// Whether a tab opens its window as its own: its entry's window, or one that its name or button id says, as "Map Tab"
/// says Map.
bool NamesAsItsOwn(const MainMenuButtonController& tab);
/// The windows that hide the tab bar while a tab opens them as its own: their own override is the slip, and what
/// follows from the hidden bar is not told again.
std::set<WindowID> WindowsHidingTheirOwnTab();

}  // namespace metagame
