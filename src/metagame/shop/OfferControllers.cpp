/*
 * Draws one shop offer as a card with price buttons, views of what it grants, a title and a bonus
 * badge. Init looks the offer up in the shop and stores it, and the later steps read what it
 * stored. While enabled, a card listens for two events: a payment redraws its prices, and a gained
 * item runs the whole Init again if it came from this card's offer. Init is virtual, so that
 * second path also reaches the extra steps of the coloured and pop-up cards.
 */
#include "metagame/shop/OfferControllers.h"

#include "app/gainables/Gainables.h"
#include "app/ids/ValueContainers.h"
#include "app/shop/Events.h"
#include "app/shop/ShopExtensions.h"
#include "app/shop/ShopService.h"
#include "app/shop/ShopWindowRequests.h"
#include "app/ui/ButtonController.h"
#include "app/ui/SmallComponents.h"
#include "app/ui/TextController.h"
#include "app/windows/WindowExtensions.h"
#include "engine/text/Text.h"
#include "metagame/shop/GainableControllers.h"
#include "metagame/shop/PriceControllers.h"
#include "sdk/events/EventBus.h"
#include "sdk/logger/Logger.h"

namespace metagame {

REGISTER_TYPE(BonusBadgeController, OfferController, ColoredOfferController, PopUpOfferController);
// Its category or window gives it its offer.
DRIVEN_THROUGH_A_FIELD(OfferController);
// A card fills the views and prices that it lists, a pop-up each view for its kind of gainable by its place; one
// left out would keep its placeholder, or leave its kind to another view.
LISTS_EACH(GainableControllerBase, OfferController, gainableControllers, "gainable view");
LISTS_EACH(PriceController, OfferController, priceControllers, "price button");
TEXT_SHOWN_WITH(BonusBadgeController, amountText, 1);

void BonusBadgeController::Init(const BonusGainable* bonus) {
  visualParent->SetActive(bonus != nullptr);
  if (bonus) amountText->Show(bonus->bonus->Amount());
}

void OfferController::OnEnable() {
  EventBus<ShopPaymentSuccessEvent>::Register({this, &OfferController::InitPrices});
  EventBus<GainedShopItemEvent>::Register({this, &OfferController::OnGainedShopItem});
}

void OfferController::OnDisable() {
  EventBus<ShopPaymentSuccessEvent>::Deregister({this, &OfferController::InitPrices});
  EventBus<GainedShopItemEvent>::Deregister({this, &OfferController::OnGainedShopItem});
}

void OfferController::OnGainedShopItem(const GainedShopItemEvent& event) {
  // An empty _offer equals no request, so a card that was never filled ignores the event.
  if (_offer == event.PurchaseRequest.Offer) Init(event.PurchaseRequest.Offer);
}

void OfferController::Init(const OfferRequestData& offer) {
  _offer = offer;
  _offerInstance = ShopExtensions::Shop().FindOffer(offer);
  SetActive(Active());
  // An offer that was not found leaves _offerInstance null, which the steps below would
  // dereference.
  if (!Active()) return;

  InitPrices();
  InitGainables();
  InitOfferTitle();
  if (openOfferWindowButton) openOfferWindowButton->SetOnClick({this, &OfferController::RequestBuyOfferWindow});
  if (bonusBadge) bonusBadge->Init(_offerInstance->NextBonus());
}

bool OfferController::Active() const {
  return _offerInstance && (showUnavailableOffer || _offerInstance->IsOfferAvailable());
}

void OfferController::InitPrices() {
  if (!_offerInstance || !_offer) return;

  const int limit = _offerInstance->IsOfferAvailable() ? simultaneousPriceControllers : 0;
  int shown = 0;
  for (PriceController* button : priceControllers) {
    // Init runs on each button, even past the limit, and SetActive follows it because Init may
    // switch the button off itself. With a limit of 2 and three buttons that can show, the third
    // is filled but hidden.
    const bool isShown = button->Init(*_offer) && shown < limit;
    button->SetActive(isShown);
    if (isShown) ++shown;
  }
  _isAnyPriceAvailable = shown > 0;
}

void OfferController::InitGainables() {
  const Gainables& gainables = _offerInstance->ShopGainables();
  if (gainables.empty()) return;

  for (std::size_t view = 0; view < gainableControllers.size(); ++view) {
    // Views repeat the gainables in turn: three views and two gainables show 0, 1, 0. The return
    // on an empty list keeps the modulo from dividing by zero.
    gainableControllers[view]->Init(*gainables[view % gainables.size()]);
  }
}

void OfferController::InitOfferTitle() {
  if (!offerTitle) return;
  offerTitle->SetEnabled(!_offerInstance->Title().IsEmpty());
  offerTitle->SetText(_offerInstance->Title());
}

void OfferController::RequestBuyOfferWindow() const {
  if (!_offer) return;
  WindowExtensions::Open(BuyOfferWindowData(WindowID::BuyOfferPopup, RequestType::Push, *_offer));
}

void ColoredOfferController::Init(const OfferRequestData& offer) {
  // Comes first so that an offer without visuals, or one not found, still gets a colour.
  selectors->Enable(backUpColor);
  OfferController::Init(offer);
  if (!_offerInstance) return;

  if (!_offerInstance->Visuals().empty()) selectors->Enable(_offerInstance->Visuals());
  if (offerTitleText && !_offerInstance->Title().IsEmpty()) offerTitleText->SetText(_offerInstance->Title());
}

void PopUpOfferController::Init(const OfferRequestData& offer) {
  OfferController::Init(offer);
  // ForItems is index 1, so the choice by kind needs at least two views.
  if (gainableControllers.size() < 2) {
    Logger::LogWarning(this, "Popup Window expects 2 Gainable Controllers and might look wrong");
  } else if (_offerInstance && !_offerInstance->ShopGainables().empty()) {
    DisableGainableControllerByType(*_offerInstance->ShopGainables().front());
  }
}

void PopUpOfferController::DisableGainableControllerByType(const IGainable& gainable) {
  enum View : std::size_t { Other, ForItems, ForCoins };

  const auto* currency = dynamic_cast<const Currency*>(&gainable);
  View chosen = dynamic_cast<const Item*>(&gainable) ? ForItems : Other;
  // The coin view is optional: with only two views, coins fall back to view 0.
  if (currency && currency->WalletId() == CurrencyTypes::Coins && ForCoins < gainableControllers.size()) {
    chosen = ForCoins;
  }

  for (GainableControllerBase* view : gainableControllers) view->SetActive(false);
  GainableControllerBase& view = *gainableControllers[chosen];
  view.SetActive(true);
  // The base Init dealt the gainables out by position, so this view may hold another one and is
  // filled again with the first.
  view.Init(gainable);

  if (chosen == ForCoins && offerTitle) {
    // Read after view.Init, since GainableController sets its amount there. It replaces the
    // offer's own title.
    offerTitle->SetEnabled(true);
    offerTitle->SetText(view.AmountLoca());
  }
}

}  // namespace metagame
