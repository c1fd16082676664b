/*
 * Picks what the deck's item panel offers and wires its button to that offer. The modes are tried
 * in their listed order, and the first that can be shown supplies the text, image, items and click
 * action. Notifications appearing or disappearing make it choose again, as does a click.
 */
#include "metagame/deck/DeckItemPanelController.h"

#include "app/items/DiscoveredItemService.h"
#include "app/items/Events.h"
#include "app/items/ItemService.h"
#include "app/notifications/Events.h"
#include "app/upgrades/UpgradeService.h"
#include "app/windows/WindowExtensions.h"
#include "metagame/items/ItemPanels.h"

namespace metagame {

/// The items that are new.
class NewItemPanelVisualization final : public IItemPanelVisualization {
  ItemGuids GetItemIds() const override { return AppServiceField<DiscoveredItemService>()->GetAllNewItemGuids(); }
};

/// The equipped items that can be upgraded.
class ShowUpgradeableItems final : public IItemPanelVisualization {
  ItemGuids GetItemIds() const override { return AppServiceField<UpgradeService>()->GetUpgradeableEquippedItemGuids(); }
};

/// The items of the best fuse, once there are three of them; its button fuses them.
class ShowFuseableItems final : public IItemPanelVisualization {
  ItemGuids GetItemIds() const override { return AppServiceField<ItemService>()->GetHighestViableFuse(); }
  bool CanShowThis() const override { return GetItemIds().size() > 2; }
  void ButtonAction() const override { EventBus<FuseItemsRequestEvent>::Raise({.useSelected = false}); }
};

/// Shown when there is nothing else to do.
class NothingToDoItemPanel final : public IItemPanelVisualization {
  ItemGuids GetItemIds() const override { return {}; }
  // Accepts unconditionally, so a mode listed after this one is never reached.
  bool CanShowThis() const override { return true; }
};

REGISTER_TYPE(DeckItemPanelController, NewItemPanelVisualization, ShowUpgradeableItems, ShowFuseableItems,
              NothingToDoItemPanel);

void IItemPanelVisualization::ButtonAction() const {
  MainMenuExtensions::SelectMainMenuAndOpenWindow(MainMenuButton::Hero);
}

void DeckItemPanelController::OnEnable() {
  EventBus<ShowNotificationEvent>::Register({this, &DeckItemPanelController::SetUp});
  EventBus<HideNotificationEvent>::Register({this, &DeckItemPanelController::SetUp});
  // Catches up with notifications that came while the panel was disabled and not listening.
  SetUp();
}

void DeckItemPanelController::OnDisable() {
  EventBus<ShowNotificationEvent>::Deregister({this, &DeckItemPanelController::SetUp});
  EventBus<HideNotificationEvent>::Deregister({this, &DeckItemPanelController::SetUp});
}

void DeckItemPanelController::SetUp() {
  const auto mode = std::ranges::find_if(visualModes, &IItemPanelVisualization::CanShowThis);
  if (mode == visualModes.end()) return button->SetActive(false);
  SetUpPanel(**mode);
}

void DeckItemPanelController::SetUpPanel(const IItemPanelVisualization& mode) {
  button->SetActive(true);
  button->SetOnClick({this, [this, shown = Ref(&mode)] {
                        shown->ButtonAction();
                        // The action may have ended this panel, hence the check. Choosing again
                        // matters because the action can use up its own offer, as fusing does.
                        if (IsLive()) SetUp();
                      }});
  text->Show(mode.ButtonString());
  image->Show(mode.ButtonSprite());

  ItemGuids items = mode.GetItemIds();
  // Keeps the first maxItems entries. The signed size avoids comparing signed with unsigned.
  if (std::ssize(items) > maxItems) items.resize(maxItems);
  // The ids are handed over before Init so that it has them to work with.
  itemPanel->SetIds(std::move(items));
  itemPanel->Init();
}

}  // namespace metagame
