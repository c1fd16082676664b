#pragma once

#include "engine/tween/Tween.h"
#include "sdk/Prelude.h"

namespace metagame {

class CurrencyDisplayController;
class MaxCapacityCurrencyDisplayController;

/// The bar at the top of the meta game, with the counters of the coins, the diamonds and the energy.
class ResourcePanelController final : public Component {
 public:
  static constexpr float HiddenY = 150.f;

  void SetVisible(bool show, bool animated);

  /// The first call hides the panel, the next shows it, and so on.
  void ToggleShow(bool animated);

  /// Has every counter show its balance afresh.
  void RefreshView();

 private:
  void OnStart() override { RefreshView(); }
  void OnDisable() override { _showTween.Kill(); }

  Ref<RectTransform> rect;
  Ref<CurrencyDisplayController> coinCurrencyDisplay;
  Ref<CurrencyDisplayController> diamondCurrencyDisplay;
  Ref<MaxCapacityCurrencyDisplayController> energyCurrencyDisplay;

  Tween _showTween;
  bool _wasToggledOn = true;

  FIELDS(Required(rect), Required(coinCurrencyDisplay), Required(diamondCurrencyDisplay),
         Required(energyCurrencyDisplay))
};

}  // namespace metagame
