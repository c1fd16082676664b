/*
 * Fills the unlock window from the building id in the request that opens it. OnOpen resolves the
 * id to an upgradeable building, then shows a model of its unit, its picture, its texts and its
 * stat panels. The model comes from the unit config, everything else from the building.
 */
#include "app/units/UnitConfigService.h"
#include "app/upgrades/UpgradeService.h"
#include "ingame/units/UnitController.h"
#include "ingame/units/view/BaseUnitView.h"
#include "ingame/units/view/CharacterModel.h"
#include "metagame/upgrades/StatPanels.h"
#include "metagame/windows/BaseWindow.h"
#include "sdk/logger/Logger.h"

namespace metagame {

/// Presents a building that the last level has unlocked.
class UnlockBuildingWindow final : public BaseWindow {
 public:
  WindowID WindowId() const override { return WindowID::UnlockBuilding; }

 private:
  void OnOpen(const IWindowData& windowData) override;
  void ShowModel(const UnitConfig& unit);

  Ref<TextController> titleText;
  Ref<TextController> descriptionText;
  Ref<ImageController> towerPreview;
  Ref<Transform> characterParent;
  std::vector<Ref<UnitStatPanel>> unitStatsPanels;

  AppServiceField<UnitConfigService> _unitConfigService;
  AppServiceField<UpgradeService> _upgradeService;

  FIELDS_WITH(BaseWindow, Required(titleText), Required(descriptionText), Required(towerPreview),
              Required(characterParent), Distinct(unitStatsPanels))
};

REGISTER_TYPE(UnlockBuildingWindow);
// The window fills the stat panels that it lists with the building's stats, in order.
LISTS_EACH(UnitStatPanel, UnlockBuildingWindow, unitStatsPanels, "stat panel");

void UnlockBuildingWindow::OnOpen(const IWindowData& windowData) {
  const auto* request = windowData.As<UnlockBuildingWindowData>();
  // A request of another type and an id without a building both end in the error below, whose text
  // tells them apart. Nothing in the window has been changed by then.
  const auto* building = request ? _upgradeService->TryGetUpgradeable(request->BuildingId) : nullptr;
  if (!building) {
    Logger::LogError(this, "No building to present: " + (request ? request->BuildingId : std::string("no request")));
    return;
  }

  // A missing unit config costs only the model, and the rest of the window is still filled.
  if (const UnitConfig* unit = _unitConfigService->TryGetUnitConfigById(building->UnitId())) ShowModel(*unit);
  towerPreview->Show(building->Image());
  titleText->Show(building->Title());
  descriptionText->Show(building->Description());
  ShowStatPanels(unitStatsPanels, *building);
}

void UnlockBuildingWindow::ShowModel(const UnitConfig& unit) {
  // Clears the model of an earlier opening, which would otherwise stand beside the new one. It has
  // to come before Instantiate, and nothing permanent may be placed under this parent.
  DestroyChildren(*characterParent);
  const ingame::CharacterModel& model = Instantiate(unit.Template()->UnitView().CharacterModel(), characterParent);
  // Offset and scale are set on the parent, not added to it, so repeated openings do not pile up.
  characterParent->SetLocalPosition(model.UIOffset());
  characterParent->SetLocalScale(model.UIScale());
}

}  // namespace metagame
