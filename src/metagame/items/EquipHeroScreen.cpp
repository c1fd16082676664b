/*
 * Keeps the hero's equipment tab in step with the game. Init fills the panels, the two stats and
 * the fuse button; Refresh repeats it and then lays the window out again. Gained items, fusions
 * and equipment changes lead to Refresh, as does the window's return to the front, while a change
 * of hero redoes only the stats. The event handlers live from OnEnable to OnDisable, not from
 * opening to closing.
 */
#include "app/heroes/Events.h"
#include "app/ids/IdContainer.h"
#include "app/items/Events.h"
#include "app/items/ItemService.h"
#include "app/ui/ButtonController.h"
#include "app/ui/TextController.h"
#include "app/units/HeroConfig.h"
#include "app/units/UnitConfigService.h"
#include "app/windows/WindowExtensions.h"
#include "metagame/items/ItemPanels.h"
#include "metagame/windows/BaseWindow.h"
#include "sdk/events/EventBus.h"

namespace metagame {

/// The hero's tab: attack and health with all that is equipped, the equipment, and the inventory. It stays up to date
/// beneath the windows that it opens.
class EquipHeroScreen final : public BaseWindow {
 public:
  WindowID WindowId() const override { return WindowID::EquipHeroScreen; }

 private:
  void OnEnable() override;
  void OnDisable() override;
  void OnOpen(const IWindowData&) override { Init(); }
  void OnMovedToFront() override { Refresh(); }

  void Init();
  void Refresh();
  void SetUpHeroStatPanel();
  void OnEquippedItemsChanged(const EquipedItemsChangedEvent& event);

  Ref<TextController> attackText;
  Ref<TextController> healthText;
  Ref<ButtonController> fuseButton;
  std::vector<Ref<IdEntityPanel>> idEntityPanels;

  AppServiceField<ItemService> _itemService;
  AppServiceField<UnitConfigService> _unitConfigService;

  FIELDS_WITH(BaseWindow, Required(attackText), Required(healthText), Required(fuseButton), Distinct(idEntityPanels))
};

/// Marks the part of the screen that shows the hero.
class HeroTabPanel final : public Component {};

REGISTER_TYPE(EquipHeroScreen, HeroTabPanel);
// The screen builds only the panels that it lists; one left out would keep its placeholders.
LISTS_EACH(IdEntityPanel, EquipHeroScreen, idEntityPanels, "panel");
TEXT_SHOWN_WITH(EquipHeroScreen, attackText, 1);
TEXT_SHOWN_WITH(EquipHeroScreen, healthText, 1);

void EquipHeroScreen::OnEnable() {
  EventBus<EquipedItemsChangedEvent>::Register({this, &EquipHeroScreen::OnEquippedItemsChanged});
  EventBus<GainedItemEvent>::Register({this, &EquipHeroScreen::Refresh});
  EventBus<FuseSuccessEvent>::Register({this, &EquipHeroScreen::Refresh});
  // The selected hero affects only the two numbers here, so the panels are not filled again.
  EventBus<HeroSelectionChangeEvent>::Register({this, &EquipHeroScreen::SetUpHeroStatPanel});
}

void EquipHeroScreen::OnDisable() {
  // Each pair of object and method must match one in OnEnable; a handler added there needs its
  // line here too, or it would outlast the screen's being enabled.
  EventBus<EquipedItemsChangedEvent>::Deregister({this, &EquipHeroScreen::OnEquippedItemsChanged});
  EventBus<GainedItemEvent>::Deregister({this, &EquipHeroScreen::Refresh});
  EventBus<FuseSuccessEvent>::Deregister({this, &EquipHeroScreen::Refresh});
  EventBus<HeroSelectionChangeEvent>::Deregister({this, &EquipHeroScreen::SetUpHeroStatPanel});
}

// Runs on opening and again on each Refresh, so whatever is added here must bear being repeated.
void EquipHeroScreen::Init() {
  for (const auto& panel : idEntityPanels) panel->Init();
  SetUpHeroStatPanel();
  fuseButton->SetOnClick([] { WindowExtensions::Open(WindowData{WindowID::ItemFuseScreen, RequestType::Push}); });
}

void EquipHeroScreen::Refresh() {
  Init();
  // Comes after Init, as the panels may by then hold a different number of items.
  ForceUpdateLayoutRebuild();
}

void EquipHeroScreen::SetUpHeroStatPanel() {
  const auto patches = _itemService->TryLoadAllEquippedItemPatchesForUnitCategory(IdContainer::UnitCategory::Hero);
  // The stats are read from the simulated result, so they are the hero's totals with the equipment
  // counted in, not the bonus of the items alone.
  const auto hero = _unitConfigService->HeroConfig()->SimulatePatch(patches);
  attackText->Show(hero->CurrentDamage());
  healthText->Show(hero->MaxHealth());
}

void EquipHeroScreen::OnEquippedItemsChanged(const EquipedItemsChangedEvent& event) {
  // Comes before the animation, because it fills the panels again and Animate must find the item
  // in its new place.
  Refresh();
  // An empty guid names no single item to animate, though the screen has still been refreshed.
  if (event.itemGuid.empty()) return;
  for (const auto& panel : idEntityPanels) {
    // The list holds panels of several kinds; those that are not EquippedItemsPanel are passed
    // over.
    if (auto* equipment = dynamic_cast<EquippedItemsPanel*>(panel.Get())) equipment->Animate(event.itemGuid);
  }
}

}  // namespace metagame
