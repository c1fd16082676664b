/*
 * Fills the list of hero cards. The panel makes one card for each hero config, and each card shows
 * a picture and, while its hero is locked, a price tag. A tap on a card, or a card's own Init when
 * its hero is the current one, ends in HighlightHero, which first tells the owner's callback and
 * then moves the frame to that card.
 */
#include "metagame/heroes/HeroCards.h"

#include "app/heroes/HeroSelectionService.h"
#include "app/shop/ShopExtensions.h"
#include "app/shop/ShopService.h"
#include "app/ui/ButtonController.h"
#include "app/ui/FillbarController.h"
#include "app/ui/ImageController.h"
#include "app/wallet/WalletExtensions.h"
#include "engine/scene/TreeLoader.h"
#include "engine/text/Text.h"

namespace metagame {

REGISTER_TYPE(PriceDisplayController, HeroSelectableController, HeroSelectionPanelController);
MAKES_FROM(HeroSelectionPanelController, heroSelectableControllerTemplate);

void PriceDisplayController::Init(const HeroSelectionConfig& hero) {
  SetActive(!hero.IsUnlocked());
  // All three looks go off first, so a hero with no offer, no price or another kind of price shows
  // none, and a second Init leaves no earlier look behind.
  iapPriceDisplay->SetActive(false);
  diamondPriceDisplay->SetActive(false);
  heroCardPriceDisplay->SetActive(false);

  const OfferPtr offer = ShopExtensions::Shop().FindOffer(hero.OfferRequestData());
  if (!offer || offer->Prices().empty()) return;

  const IPrice* price = offer->Prices().front().get();
  if (const auto* storePrice = dynamic_cast<const IAPPrice*>(price)) {
    iapPriceDisplay->SetActive(true);
    iapPriceDisplay->SetText(storePrice->ToString());
  } else if (const auto* walletPrice = dynamic_cast<const WalletPrice*>(price)) {
    ShowWalletPrice(*walletPrice, hero);
  }
}

void PriceDisplayController::ShowWalletPrice(const WalletPrice& price, const HeroSelectionConfig& hero) {
  if (WalletExtensions::IsCurrencyType<ResourceBarCurrency>(price.WalletId())) {
    diamondPriceDisplay->SetActive(true);
    diamondPriceDisplay->SetText(std::to_string(price.Amount()));
  } else if (WalletExtensions::IsCurrencyType<HeroCardCurrency>(price.WalletId())) {
    heroCardPriceDisplay->SetActive(true);
    // The bar takes the price first and then what the player owns: 20 cards towards a price of 50
    // go in as 50, 20.
    heroCardPriceDisplay->Init(price.Amount(), WalletExtensions::GetCurrencyAmount(price.WalletId()), hero.CardImage());
  }
}

void HeroSelectableController::Init(const HeroSelectionConfig& config, const Highlight& highlight) {
  // Kept by address, so the config must outlive the card. It is set before anything can highlight
  // the card, because the callback may read Hero().
  _heroSelectionConfig = &config;
  GetGameObject().SetName(config.UnitId());
  imageController->Show(config.CardImage());
  button->SetOnClick({this, [this, highlight] { highlight(*this); }});
  priceDisplayController->Init(config);

  if (HeroSelectionExtension::IsCurrentHero(config)) highlight(*this);
}

void HeroSelectionPanelController::Init(HeroSelectableController::Highlight showHero) {
  DestroyAllChildren();
  // Stored before the loop, since the current hero's card calls HighlightHero from within its
  // Init.
  _showHero = std::move(showHero);

  for (const HeroSelectionConfig* config : HeroSelectionExtension::GetAllHeroSelectionConfigs()) {
    Instantiate(*heroSelectableControllerTemplate, heroSelectablesParent)
        .Init(*config, {this, &HeroSelectionPanelController::HighlightHero});
  }
}

// The old cards last until the frame's end, by when the marks on them have moved to the current hero's new card.
void HeroSelectionPanelController::DestroyAllChildren() {
  // Hidden at once, so that old and new cards do not show together for the rest of the frame.
  for (Transform* card : heroSelectablesParent->Children()) card->SetActive(false);
  DestroyChildren(*heroSelectablesParent);
}

void HeroSelectionPanelController::HighlightHero(HeroSelectableController& card) {
  _showHero(card);

  Transform& frame = highlightImageController->GetTransform();
  card.Carry(frame);
  frame.SetAsFirstSibling();
  frame.SetActive(true);
}

}  // namespace metagame
