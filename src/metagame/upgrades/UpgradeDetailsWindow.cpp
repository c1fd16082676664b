/*
 * Shows one building in full and stays current while the player buys levels. OnOpen passes the id
 * from the request to SetUnitId, which fills the texts and the picture and initialises the stat
 * panels, the buy button and the fill bar with that building. After an upgrade, the stat panels
 * and the fill bar react to the event on their own, so the handler here deals only with the level
 * text and the window's animations.
 */
#include "app/units/UnitConfigService.h"
#include "app/upgrades/Events.h"
#include "app/upgrades/UpgradeService.h"
#include "metagame/upgrades/BuyUpgradeButtons.h"
#include "metagame/upgrades/StatPanels.h"
#include "metagame/widgets/CurrencyFillbar.h"
#include "metagame/windows/BaseWindow.h"
#include "sdk/events/EventBus.h"

namespace metagame {

/// All about one building, with the button that buys its next level.
class UpgradeDetailsWindow final : public BaseWindow {
 public:
  WindowID WindowId() const override { return WindowID::UpgradeDetailsWindow; }

 private:
  void OnEnable() override;
  void OnDisable() override;
  void OnOpen(const IWindowData& windowData) override;

  void SetUnitId(const std::string& unitId);
  void OnMetaGameUpgradeSuccess(const MetaGameUpgradeSuccessEvent& event);

  Ref<TextController> titleText;
  Ref<TextController> levelText;
  Ref<TextController> descriptionText;
  Ref<ImageController> towerPreview;
  std::vector<Ref<UnitStatPanel>> unitStatsPanels;
  Ref<UnitCurrencyFillbar> fillBar;
  Ref<BuyUnitUpgradeButtonController> buyButton;

  /// Played after a level-up.
  std::vector<Ref<TweenAnimation>> animations;

  std::string _unitId;
  AppServiceField<UpgradeService> _upgradeService;
  AppServiceField<UnitConfigService> _unitConfigService;

  FIELDS_WITH(BaseWindow, Required(titleText), Required(levelText), Required(descriptionText), Required(towerPreview),
              Distinct(unitStatsPanels), Required(fillBar), Required(buyButton), Distinct(animations))
};

REGISTER_TYPE(UpgradeDetailsWindow);
// As in the unlock window.
LISTS_EACH(UnitStatPanel, UpgradeDetailsWindow, unitStatsPanels, "stat panel");
TEXT_SHOWN_WITH(UpgradeDetailsWindow, levelText, 1);

void UpgradeDetailsWindow::OnEnable() {
  EventBus<MetaGameUpgradeSuccessEvent>::Register({this, &UpgradeDetailsWindow::OnMetaGameUpgradeSuccess});
}

void UpgradeDetailsWindow::OnDisable() {
  EventBus<MetaGameUpgradeSuccessEvent>::Deregister({this, &UpgradeDetailsWindow::OnMetaGameUpgradeSuccess});
}

void UpgradeDetailsWindow::OnOpen(const IWindowData& windowData) {
  // Data of another type is ignored, and the window keeps what it showed before.
  if (const auto* request = windowData.As<UpgradeDetailData>()) SetUnitId(request->UnitID);
}

void UpgradeDetailsWindow::SetUnitId(const std::string& unitId) {
  _unitId = unitId;
  // The level depends on the unit's record alone, so it is shown even when the lookup below finds
  // no building.
  levelText->Show(_unitConfigService->LoadOrCreateUnitData(unitId).level);
  if (const MetaGameBuildingUpgradeable* building = _upgradeService->TryGetUpgradeable(unitId)) {
    towerPreview->Show(building->Sticker());
    titleText->Show(building->Title());
    descriptionText->Show(building->Description());
    // Each panel takes its own level from the saved record, so the level text above and the panels
    // start from the same data.
    ShowStatPanels(unitStatsPanels, *building);
  }
  buyButton->Init(unitId);
  fillBar->Init(unitId);
}

void UpgradeDetailsWindow::OnMetaGameUpgradeSuccess(const MetaGameUpgradeSuccessEvent& event) {
  // The event goes out for every upgraded thing, items included, so those with another id must be
  // dropped.
  if (event.id != _unitId) return;

  // Uses the level that the event carries, with no need to read the record again.
  levelText->Show(event.newLevel);
  for (const auto& animation : animations) {
    // An animation whose own object is switched off is skipped, so switching it off is enough to
    // leave it out.
    if (animation->GetGameObject().IsActiveSelf()) animation->Rebuild().Play();
  }
}

}  // namespace metagame
