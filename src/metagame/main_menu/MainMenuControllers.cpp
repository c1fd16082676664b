#include "metagame/main_menu/MainMenuControllers.h"

#include "app/ids/Names.h"
#include "app/ui/ButtonController.h"
#include "app/windows/WindowExtensions.h"
#include "engine/assets/Documents.h"
#include "engine/assets/Types.h"
#include "engine/core/Names.h"
#include "engine/scene/Scenes.h"
#include "engine/tween/TweenAnimation.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Layout.h"
#include "metagame/windows/BaseWindow.h"
#include "metagame/windows/MetaGameWindowsService.h"

namespace metagame {

REGISTER_TYPE(MainMenuButtonController, MainMenuPanelController);
// MainMenuService finds the bar and its tabs, and through them opens every window.
REQUIRE_IN_SCENE("scenes/metagame", "Canvas/Safe Area/Main Menu", MainMenuPanelController);
REQUIRE_SOME_IN_SCENE("scenes/metagame", "Canvas/Safe Area/Main Menu", MainMenuButtonController);

namespace {

/// The window that a tab opens, where that window hides the tab bar; else null.
const BaseWindow* HidingWindowOf(const MainMenuButtonController& tab) {
  for (const MetaGameWindowsService* service : Assets::LoadAll<MetaGameWindowsService>("config/services/metagame")) {
    for (const BaseWindow* window : service->AllWindows()) {
      if (window && window->WindowId() == tab.WindowId() &&
          window->MainMenuVisibilityOverride() == PanelVisibilityOverride::Hide)
        return window;
    }
  }
  return nullptr;
}

std::string FileOf(const GameObject& object) {
  const std::string written = Assets::WhereWritten(object);
  return written.substr(0, written.find(':'));
}

Tween Resize(MainMenuButtonController& tab, int width, float duration) {
  return Tweens::To(tab.GetLayoutElement(), &LayoutElement::PreferredWidth, &LayoutElement::SetPreferredWidth,
                    static_cast<float>(width), duration);
}

/// A tab opens a screen under the bar, which stays in view to lead to the others. A window that hides the bar is one
/// that the game lays over a screen on a request of its own (a pop-up, the offer to resume a level, a building's
/// unlock), and opened by a tab it would leave the player without the tabs and without what it was opened for. A
/// screen is its tab's own, which the game opens under that tab too: opened by another tab (the Shop tab opening the
/// items), it leaves its own tab showing something else, and the window of the tab that took it out of reach.
void CheckTabsOpenScreens() {
  const std::vector<const MainMenuButtonController*> tabs = Scenes::FindWrittenComponents<MainMenuButtonController>();
  for (const MainMenuButtonController* tab : tabs) {
    if (const BaseWindow* window = HidingWindowOf(*tab); window && NamesAsItsOwn(*tab)) {
      // The tab is the window's own, so the window was made to hide the bar that leads to it.
      const std::string type = Types::Of(*window).name;
      const auto hides = Types::Of(*window).fields(*window).Find("mainMenuVisibilityOverride");
      Assets::RefuseValue(hides->As<PanelVisibilityOverride>(), window->GetGameObject(),
                          type.substr(type.rfind(':') + 1) + ".mainMenuVisibilityOverride",
                          fmt::format("the window hides the tab bar, and {} ({}) opens it as its own: a tab opens a "
                                      "screen that keeps the bar in view",
                                      tab->GetGameObject().Name(), FileOf(tab->GetGameObject())));
    } else if (window) {
      Assets::RefuseValue(&tab->WindowId(), tab->GetGameObject(), "MainMenuButtonController.windowId",
                          fmt::format("the window {} ({}) hides the tab bar: it is laid over a screen on a request "
                                      "of the game's own, and a tab opens a screen that keeps the bar in view",
                                      EnumName(tab->WindowId()), FileOf(window->GetGameObject())));
    }
    const WindowID own = WindowOfTab(tab->ButtonType());
    if (tab->ButtonType() == MainMenuButton::None || tab->WindowId() == own) continue;
    // The window of an entry that no tab of the bar has: the tab was made that entry's, and its entry is the slip.
    for (const MainMenuButton entry : EnumValues<MainMenuButton>()) {
      if (entry == MainMenuButton::None || WindowOfTab(entry) != tab->WindowId() ||
          std::ranges::any_of(tabs, [&](const auto* each) { return each->ButtonType() == entry; }))
        continue;
      Assets::RefuseValue(
          &tab->ButtonType(), tab->GetGameObject(), "MainMenuButtonController.buttonType",
          fmt::format("the tab opens {}, the window of the entry {}, which no tab of the bar has; the "
                      "game opens {} under the tab of the entry {}",
                      EnumName(tab->WindowId()), EnumName(entry), EnumName(own), EnumName(tab->ButtonType())));
    }
    Assets::RefuseValue(&tab->WindowId(), tab->GetGameObject(), "MainMenuButtonController.windowId",
                        fmt::format("the tab of the entry {} opens {}, but its window is {}, which the game opens "
                                    "under it",
                                    EnumName(tab->ButtonType()), EnumName(tab->WindowId()), EnumName(own)));
  }
}

}  // namespace

REGISTER_CONTENT_CHECK(CheckTabsOpenScreens);

bool NamesAsItsOwn(const MainMenuButtonController& tab) {
  const std::string window{EnumName(tab.WindowId())};
  return WindowOfTab(tab.ButtonType()) == tab.WindowId() || WordsOfNameIn(tab.GetGameObject().Name(), window) > 0 ||
         (tab.Button() && WordsOfNameIn(tab.Button()->ButtonId(), window) > 0);
}

std::set<WindowID> WindowsHidingTheirOwnTab() {
  std::set<WindowID> hiding;
  for (const MainMenuButtonController* tab : Scenes::FindWrittenComponents<MainMenuButtonController>()) {
    if (HidingWindowOf(*tab) && NamesAsItsOwn(*tab)) hiding.insert(tab->WindowId());
  }
  return hiding;
}

void MainMenuPanelController::OnAssembled() {
  // A tutorial finds a tab by its button's id: of two tabs with one, it would point at either, and the other's is gone.
  for (const MainMenuButtonController* tab : GetComponentsInChildren<MainMenuButtonController>(true)) {
    const ButtonController* button = tab->Button();
    if (!button || button->ButtonId().empty()) continue;
    Names::GiveOnce(ButtonKind::What, button->ButtonId(), &button->ButtonId(), Assets::WhereWritten(*button),
                    tab->GetGameObject().Name());
  }
}

void MainMenuButtonController::OnEnable() {
  button->SetOnClick({this, [this] { MainMenuExtensions::SelectMainMenuAndOpenWindow(buttonType); }});
}

void MainMenuButtonController::Select(WindowRequest windowData) {
  if (!windowData) windowData = std::make_shared<WindowData>(windowId, RequestType::Change);
  WindowExtensions::Open(std::move(windowData));

  for (TweenAnimation* animation : animateInTweens) {
    animation->SetAutoPlay(false);
    animation->Rebuild().PlayForward();
  }
}

void MainMenuButtonController::Deselect() {
  for (TweenAnimation* animation : animateInTweens) animation->PlayBackwards();
}

void MainMenuPanelController::SetVisible(bool isVisible) {
  if (isVisible == _isVisible) return;
  _isVisible = isVisible;
  _showTween.Kill(/*complete=*/true);
  _showTween = Tweens::AnchoredMoveY(*rect, isVisible ? ShownY : HiddenY, 0.5f)
                   .SetEase(Ease::OutCubic)
                   .SetId(isVisible ? "Show Lower Button Panel" : "Hide Lower Button Panel");
}

void MainMenuPanelController::Collapse(MainMenuButtonController& button) {
  _collapseTween.Kill(/*complete=*/true);
  _collapseTween = Resize(button, preferredWidthCollapsed, 0.2f);
}

void MainMenuPanelController::MoveHighlight(MainMenuButtonController& button) {
  _expandTween.Kill(/*complete=*/true);
  highlight->SetParent(&button.GetLayoutElement().GetTransform());
  highlight->SetAsFirstSibling();

  _anchorTween.Kill();
  _anchorTween = Tweens::AnchoredMoveX(*highlight, 0.f, 0.3f);
  _expandTween = Resize(button, preferredWidthExpanded, 0.18f).Unscaled();
}

}  // namespace metagame
