#pragma once

#include "app/ids/IdContainer.h"
#include "app/shop/ShopOffer.h"
#include "engine/scene/GameObject.h"

namespace engine {
class Text;
}

namespace app {
class ButtonController;
class ShopCardBackDropSelector;
class TextController;
struct GainedShopItemEvent;
}  // namespace app

namespace metagame {

class GainableControllerBase;
class PriceController;

/// Announces what the next purchase adds.
class BonusBadgeController final : public Component {
 public:
  void Init(const BonusGainable* bonus);

 private:
  Ref<TextController> amountText;
  Ref<GameObject> visualParent;

  FIELDS(Required(amountText), Required(visualParent))
};

/// The card of one offer. It follows purchases by itself, and hides while it has nothing to show.
class OfferController : public Component {
 public:
  virtual void Init(const OfferRequestData& offer);

  bool Active() const;
  bool IsAnyPriceAvailable() const { return _isAnyPriceAvailable; }
  /// The views that show what the offer grants, each in turn.
  const std::vector<Ref<GainableControllerBase>>& GainableViews() const { return gainableControllers; }

 protected:
  std::vector<Ref<GainableControllerBase>> gainableControllers;
  Ref<Text> offerTitle;

  OfferPtr _offerInstance;

 private:
  void OnEnable() override;
  void OnDisable() override;
  void OnGainedShopItem(const GainedShopItemEvent& event);

  void InitPrices();
  void InitGainables();
  void InitOfferTitle();
  void RequestBuyOfferWindow() const;

  std::vector<Ref<PriceController>> priceControllers;
  Ref<ButtonController> openOfferWindowButton;
  int simultaneousPriceControllers = 2;
  bool showUnavailableOffer = true;
  Ref<BonusBadgeController> bonusBadge;

  std::optional<OfferRequestData> _offer;
  bool _isAnyPriceAvailable = false;

  FIELDS(Distinct(priceControllers), Distinct(gainableControllers), offerTitle, openOfferWindowButton,
         simultaneousPriceControllers, showUnavailableOffer, bonusBadge)
};

/// A card in the colour that its offer names.
class ColoredOfferController final : public OfferController {
 public:
  void Init(const OfferRequestData& offer) override;

 private:
  Ref<ShopCardBackDropSelector> selectors;
  app::OfferColourName backUpColor = IdContainer::ShopUiOfferColors::Yellow;
  Ref<Text> offerTitleText;

  FIELDS_WITH(OfferController, Required(selectors), backUpColor, offerTitleText)
};

/// The large card of the pop-up. It shows the first gainable in one of three views: for anything else, for items, and
/// for coins.
class PopUpOfferController final : public OfferController {
 public:
  void Init(const OfferRequestData& offer) override;

 private:
  void DisableGainableControllerByType(const IGainable& gainable);
};

}  // namespace metagame
