/*
 * Runs the screen on which items are selected and fused. The selection lives in the item service:
 * a changed fuse target refills the item panels and moves the fuse button in or out, and a click
 * raises a request for whatever is selected. A successful fusion sets all visuals up again. One
 * tween handle serves both directions of the lower panel, so a new slide replaces the one before
 * it.
 */
#include "app/items/Events.h"
#include "app/items/ItemService.h"
#include "engine/tween/Tweens.h"
#include "metagame/items/ForgePanel.h"
#include "metagame/windows/BaseWindow.h"
#include "sdk/events/EventBus.h"

namespace metagame {
namespace {

// Anchored y of the lower panel when it is out of the way; 0 is its shown position.
constexpr float HiddenPanelY = -250.f;
constexpr float SlideSeconds = 0.5f;

}  // namespace

/// The forge: the player picks three items alike, and fuses them into one of the next rarity.
class ItemFuseScreen final : public BaseWindow {
 public:
  WindowID WindowId() const override { return WindowID::ItemFuseScreen; }

 private:
  void OnEnable() override;
  void OnDisable() override;
  void OnOpen(const IWindowData&) override;
  void OnClose() override;
  void OnMovedToBack() override { HidePanel(); }
  void OnMovedToFront() override { ShowPanel(); }

  void InitVisuals();
  void OnFuseTargetChanged(const FuseTargetChangedEvent& event);
  void OnClick();
  void ShowPanel() { SlidePanelTo(0.f, "Show Fuse Panel"); }
  void HidePanel() { SlidePanelTo(HiddenPanelY, "Hide Fuse Panel"); }
  void SlidePanelTo(float y, std::string tweenId);

  Ref<ForgePanel> forgePanel;

  /// Slides away while another window lies over this one.
  Ref<RectTransform> lowerButtonsPanel;
  std::vector<Ref<IdEntityPanel>> idEntityPanels;
  Ref<ButtonController> fuseButton;

  /// Forwards it brings the fuse button in.
  Ref<TweenAnimation> fuseButtonAnimation;

  Tween _showTween;
  AppServiceField<ItemService> _itemService;

  FIELDS_WITH(BaseWindow, Required(forgePanel), Required(lowerButtonsPanel), Distinct(idEntityPanels),
              Required(fuseButton), Required(fuseButtonAnimation))
};

REGISTER_TYPE(ItemFuseScreen);
// As on the equip screen.
LISTS_EACH(IdEntityPanel, ItemFuseScreen, idEntityPanels, "panel");

void ItemFuseScreen::OnEnable() {
  EventBus<FuseTargetChangedEvent>::Register({this, &ItemFuseScreen::OnFuseTargetChanged});
  EventBus<FuseSuccessEvent>::Register({this, &ItemFuseScreen::InitVisuals});
}

void ItemFuseScreen::OnDisable() {
  EventBus<FuseTargetChangedEvent>::Deregister({this, &ItemFuseScreen::OnFuseTargetChanged});
  EventBus<FuseSuccessEvent>::Deregister({this, &ItemFuseScreen::InitVisuals});
}

void ItemFuseScreen::OnOpen(const IWindowData&) {
  // A slide left from before has to stop first, or it would go on moving the panel after the
  // position is set here. It need not complete, since the next line places the panel outright and
  // keeps only its x.
  _showTween.Kill();
  lowerButtonsPanel->SetAnchoredPosition({lowerButtonsPanel->AnchoredPosition().x, 0.f});
  fuseButton->SetOnClick({this, &ItemFuseScreen::OnClick});
  InitVisuals();
}

void ItemFuseScreen::OnClose() {
  // The selection is held by the service and would otherwise outlive this window.
  _itemService->DeselectAllItems();
  _showTween.Kill();
}

void ItemFuseScreen::InitVisuals() {
  forgePanel->Init();
  fuseButtonAnimation->Rebuild();
  for (const auto& panel : idEntityPanels) panel->Init();
  ForceUpdateLayoutRebuild();
}

void ItemFuseScreen::OnFuseTargetChanged(const FuseTargetChangedEvent& event) {
  for (const auto& panel : idEntityPanels) panel->Init();
  // Only the exact count brings the button in. Any other count, such as one item fewer after a
  // deselection, plays the animation backwards.
  if (event.fuseTargetCount == FuseItemCount) {
    fuseButtonAnimation->Rebuild().Play();
  } else {
    fuseButtonAnimation->PlayBackwards();
  }
}

void ItemFuseScreen::OnClick() {
  // Read before the request, because an empty selection afterwards proves a fusion only if there
  // was something to use up. A click with nothing selected would otherwise pass for a success and
  // leave the panel hidden.
  const bool hadSelection = !_itemService->SelectedItems().empty();
  HidePanel();
  // The selection is read again straight after this call, so the check relies on the request being
  // handled before Raise returns.
  EventBus<FuseItemsRequestEvent>::Raise({.useSelected = true});

  // A fusion uses up the selection. After a refusal no window comes and goes to bring the panel back.
  const bool wasFused = hadSelection && _itemService->SelectedItems().empty();
  if (!wasFused) ShowPanel();
}

void ItemFuseScreen::SlidePanelTo(float y, std::string tweenId) {
  // Completing the old slide puts the panel at its end point, so the new one starts from a resting
  // position. After a refused fusion, the hide begun in OnClick jumps to -250 and the panel then
  // rises to 0 in half a second.
  _showTween.Kill(/*complete=*/true);
  _showTween =
      Tweens::AnchoredMoveY(*lowerButtonsPanel, y, SlideSeconds).SetEase(Ease::OutCubic).SetId(std::move(tweenId));
}

}  // namespace metagame
