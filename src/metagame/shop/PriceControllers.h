#pragma once

#include "app/shop/Prices.h"

namespace engine {
class Text;
}

namespace app {
class ButtonController;
class GeneralNotificationVisualizer;
}  // namespace app

namespace metagame {

/// The button that pays for an offer in one way. A price that the player cannot afford can still be tapped.
class PriceController : public Component {
 public:
  /// Whether the button has something to show.
  virtual bool Init(const OfferRequestData& offer);

 protected:
  /// Leaves the label as it is when the price is used up or has no text.
  void SetLabel(Text* label, const std::optional<PriceLabelArguments>& arguments) const;

  std::shared_ptr<IPrice> _price;

 private:
  void SetButton(const PurchaseRequestData& request);

  Ref<ButtonController> buttonController;
  bool visibleIfUnavailable = false;
  Ref<Text> priceText;
  Ref<GeneralNotificationVisualizer> notificationVisualizer;
  PriceType priceType = PriceType::WalletCurrency;

  bool _isPriceAvailable = false;

  FIELDS(buttonController, visibleIfUnavailable, priceText, notificationVisualizer, priceType)
};

/// Also shows a crossed-out, higher price.
class PriceWithOldOffer final : public PriceController {
 public:
  bool Init(const OfferRequestData& offer) override;

 private:
  Ref<Text> oldPriceText;

  FIELDS_WITH(PriceController, oldPriceText)
};

}  // namespace metagame
