/*
 * Slides the resource bar in and out of view by its anchored height, and fills its three counters
 * from their currency ids on start and whenever RefreshView is called.
 */
#include "metagame/resource_panel/ResourcePanelController.h"

#include "app/energy/EnergyService.h"
#include "app/ids/ValueContainers.h"
#include "app/services/ServiceField.h"
#include "engine/tween/Tweens.h"
#include "metagame/resource_panel/CurrencyDisplayController.h"

namespace metagame {

REGISTER_TYPE(ResourcePanelController);
REQUIRE_IN_SCENE("scenes/metagame", "Canvas/Safe Area/Resource Panel", ResourcePanelController);  // MainMenuService

void ResourcePanelController::SetVisible(bool show, bool animated) {
  // A slide still running would go on moving the bar away from the place set below.
  _showTween.Kill();
  const float y = show ? 0.f : HiddenY;
  if (!animated) return rect->SetAnchoredPosition({rect->AnchoredPosition().x, y});
  _showTween = Tweens::AnchoredMoveY(*rect, y, 0.3f).SetId("ResourcePanelShowTween");
}

void ResourcePanelController::ToggleShow(bool animated) {
  // The flag follows toggles alone; a direct call of SetVisible leaves it as it was.
  _wasToggledOn = !_wasToggledOn;
  SetVisible(_wasToggledOn, animated);
}

void ResourcePanelController::RefreshView() {
  coinCurrencyDisplay->Init(CurrencyTypes::Coins);
  diamondCurrencyDisplay->Init(CurrencyTypes::Diamonds);
  energyCurrencyDisplay->Init(CurrencyTypes::Energy, AppServiceField<EnergyService>()->MaxEnergyCap());
}

}  // namespace metagame
