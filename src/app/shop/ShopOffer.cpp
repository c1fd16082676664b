/*
 * Checks authored offers for contradictions as content, and turns their terms into the offers that
 * the shop sells while it runs. Building an offer registers its purchase limits and store products
 * under keys, and later requests come back with those keys to find a price or gainable again.
 * Paying is left to the price found; success leads through the shop's grant request to the
 * gainables and a possible bonus, while a missing price ends in the failure event. How often an
 * offer was bought is kept by the count service, so the bonus depends on the purchase being
 * counted before the grant.
 */
#include "app/shop/ShopOffer.h"

#include "app/gainables/GainableExtensions.h"
#include "app/gainables/Gainables.h"
#include "app/heroes/HeroGainable.h"
#include "app/services/ServiceField.h"
#include "app/shop/Events.h"
#include "app/shop/ShopExtensions.h"
#include "app/shop/ShopIapPurchaseHandler.h"
#include "app/wallet/WalletService.h"
#include "sdk/events/EventBus.h"
#include "sdk/extensions/Collections.h"

namespace app {

REGISTER_TYPE(ShopOfferInstruction);

namespace {

// GainableKeys and FindGainable both use this key, so a key taken from the list leads back to its
// gainable.
HashedKey KeyOf(const std::shared_ptr<IGainable>& gainable) {
  return HashedKey(GainableExtensions::HashedKeyName(*gainable));
}

/// The hero cards that the wallet id names, or null for another currency.
const HeroCardCurrency* HeroCardsOf(std::string_view walletId) {
  for (const WalletService* wallet : Assets::LoadAll<WalletService>("config/services/app")) {
    if (const auto* cards = wallet->TryGetCurrencyByWalletId<HeroCardCurrency>(walletId)) return cards;
  }
  return nullptr;
}

/// The wallet id of a hero's cards, or nothing when the hero has none.
std::string HeroCardsFor(std::string_view heroSelectionId) {
  for (const WalletService* wallet : Assets::LoadAll<WalletService>("config/services/app")) {
    for (const HeroCardCurrency* cards : wallet->TryGetCurrenciesByType<HeroCardCurrency>()) {
      if (cards->HeroSelectionId() == heroSelectionId) return cards->WalletID();
    }
  }
  // The refusal leaves out its suggestion of the right wallet id when this is empty.
  return {};
}

/// A hero's cards are what unlocks that hero, so an offer that gives heroes and is paid in cards is paid in the cards
/// of a hero that it gives: another's would spend the wrong hero's cards, and its price shows the wrong hero's count.
/// Where the offer's name says the cards' hero better than the one it gives, the hero given is the slip, which the shop
/// tells at its id.
void RefusePaidInAnotherHerosCards(const OfferTerms& terms, std::string_view offerName) {
  std::vector<std::string> heroes;
  for (const auto& gainable : terms.shopGainables) {
    if (const auto* hero = dynamic_cast<const HeroGainable*>(gainable.get())) heroes.push_back(hero->HeroSelectionId());
  }
  // An offer that gives no hero may be priced in any hero's cards.
  if (heroes.empty()) return;
  for (std::size_t i = 0; i < terms.prices.size(); ++i) {
    const auto* wallet = dynamic_cast<const WalletPrice*>(terms.prices[i].get());
    const HeroCardCurrency* cards = wallet ? HeroCardsOf(wallet->WalletId()) : nullptr;
    // With several heroes given, the cards of any one of them will do: heroes A and B for B's
    // cards pass.
    if (!cards || Contains(heroes, cards->HeroSelectionId())) continue;
    // Only a strictly better match spares the price: scores of 3 for the cards' hero and 1 for the
    // first hero given skip it, while 2 and 2 go on to the refusal.
    if (HowWellNameSays(offerName, cards->HeroSelectionId()) > HowWellNameSays(offerName, heroes.front())) continue;
    const std::string own = HeroCardsFor(heroes.front());
    Assets::RefuseValue(&wallet->WalletId(), fmt::format("prices.{}.walletId", i),
                        fmt::format("\"{}\" are the cards of the hero \"{}\", but the offer gives the hero \"{}\" "
                                    "(its shopGainables); a hero is bought with its own cards{}",
                                    wallet->WalletId(), cards->HeroSelectionId(), heroes.front(),
                                    own.empty() ? "" : fmt::format(", \"{}\"", own)));
  }
}

}  // namespace

// The sort is stable, so counts written as 3, 1, 3 become 1, 3, 3 with the two 3s in their written
// order, and BonusAt takes the first of them.
void ShopOfferInstruction::OnLoaded() { std::ranges::stable_sort(_terms.bonus, {}, &BonusGainable::purchaseCount); }

void ShopOfferInstruction::Check() const {
  if (_terms.shopGainables.empty() || _terms.prices.empty()) throw ContentError("an offer needs gainables and a price");

  // FindGainable stops at the first match, so a second gainable of the same name could not be
  // reached by its key.
  std::vector<std::string> gainableNames;
  for (const auto& gainable : _terms.shopGainables) gainableNames.push_back(KeyOf(gainable).StringValue());
  if (!IsAllUnique(gainableNames)) throw ContentError("the offer lists a gainable twice");
  for (std::size_t i = 0; i < _terms.shopGainables.size(); ++i) {
    if (const int amount = _terms.shopGainables[i]->Amount(); amount < 1) {
      throw ContentError(fmt::format("shopGainables.{}.amount: {}, but an offer gives 1 or more", i, amount));
    }
  }

  // A price's amount is bounded where it is declared.
  std::vector<std::string> priceNames;
  // A purchase request names its price by key alone, so the prices of one offer must be
  // distinguishable by name.
  for (const auto& price : _terms.prices) priceNames.push_back(price->KeyName());
  if (!IsAllUnique(priceNames)) throw ContentError("the offer lists a price twice");

  std::vector<std::string> given;
  for (const auto& gainable : _terms.shopGainables) {
    if (const auto* currency = dynamic_cast<const Currency*>(gainable.get())) given.push_back(currency->WalletId());
  }
  // Bonuses count as given too, so a currency that comes only with, say, the third purchase is
  // still compared with the prices. An entry without a bonus fails the cast and is passed over.
  for (const BonusGainable& bonus : _terms.bonus) {
    if (const auto* currency = dynamic_cast<const Currency*>(bonus.bonus.get())) given.push_back(currency->WalletId());
  }
  for (std::size_t i = 0; i < _terms.prices.size(); ++i) {
    if (const auto* wallet = dynamic_cast<const WalletPrice*>(_terms.prices[i].get())) {
      RefusePaidInWhatItGives(wallet->WalletId(), &wallet->WalletId(), fmt::format("prices.{}.walletId", i), given,
                              "its shopGainables");
    }
  }
  RefusePaidInAnotherHerosCards(_terms, Name());
}

ShopOfferInstance::ShopOfferInstance(const OfferRequestData& offer, OfferTerms terms)
    : _offerKey(offer.OfferKey), _terms(std::move(terms)) {
  const AppServiceField<CountService> counts;
  counts->RegisterCountable(_terms.countable, _offerKey);
  // Replaces the pointers in this instance's own list, so the caller's list of authored gainables
  // stays as it was.
  for (auto& gainable : _terms.shopGainables) gainable = gainable->Create(_offerKey);

  for (const auto& price : _terms.prices) {
    counts->RegisterCountable(price->Countable(), price->Key());
    // The handler receives keys and not this instance, because a refresh may have replaced the
    // instance by the time the store answers.
    if (price->PriceType() == PriceType::IAP) ShopIapPurchaseHandler::Register(price->KeyName(), {offer, price->Key()});
  }
}

std::vector<HashedKey> ShopOfferInstance::GainableKeys() const {
  std::vector<HashedKey> keys;
  for (const auto& gainable : ShopGainables()) keys.push_back(KeyOf(gainable));
  return keys;
}

std::shared_ptr<IGainable> ShopOfferInstance::FindGainable(const HashedKey& gainableKey) const {
  const auto found = std::ranges::find(ShopGainables(), gainableKey, KeyOf);
  return found != ShopGainables().end() ? *found : nullptr;
}

std::shared_ptr<IPrice> ShopOfferInstance::FindPrice(const HashedKey& priceKey) const {
  const auto found = std::ranges::find(Prices(), priceKey, &IPrice::Key);
  return found != Prices().end() ? *found : nullptr;
}

PriceList ShopOfferInstance::GetPricesOfType(PriceType type) const {
  // Works on a copy, since Prices() is the offer's own list. The order is kept, which
  // FirstAffordableOrLast relies on.
  PriceList prices = Prices();
  std::erase_if(prices, [type](const auto& price) { return price->PriceType() != type; });
  return prices;
}

// Null when the offer has no price of that type. For prices of 300, 200 and 100 in one currency, a
// player with 250 gets the 200 and one with 50 gets the 100.
std::shared_ptr<IPrice> ShopOfferInstance::FirstAffordableOrLast(PriceType type) const {
  const PriceList prices = GetPricesOfType(type);
  if (prices.empty()) return nullptr;
  const auto affordable = std::ranges::find_if(prices, &IPrice::GetCanAfford);
  return affordable != prices.end() ? *affordable : prices.back();
}

OfferPtr ShopOfferInstance::WithPrice(std::shared_ptr<IPrice> price) const {
  // The copy constructor skips the registrations of the main one. The copy keeps the offer's key,
  // so it shares the original's purchase count.
  const auto copy = std::make_shared<ShopOfferInstance>(*this);
  copy->_terms.prices = {std::move(price)};
  return copy;
}

void ShopOfferInstance::TryPayPrice(const PurchaseRequestData& data) const {
  if (const auto price = FindPrice(data.PriceKey)) {
    price->TryPayPrice(data);
  } else {
    // ShopService is in ProcessingPurchase by now and returns to Idle on this event; without it,
    // every later purchase request would be ignored.
    PurchaseFailed();
  }
}

void ShopOfferInstance::PurchaseSuccess(const PurchaseRequestData& data) const {
  EventBus<ShopPaymentSuccessEvent>::Raise({data.Offer});
  ShopExtensions::GainItemRequest(data);
  // Uses no member, as the grant before it may have dropped the category's hold on this offer.
  EventBus<FinishedRefreshShop>::Raise();
}

void ShopOfferInstance::PurchaseFailed() { EventBus<ShopPaymenFailedEvent>::Raise(); }

// The purchase must already be counted, as ShopService::GainItemRequest does before it calls the
// category. On the first purchase the count goes from 0 to 1, and the bonus for purchase 1 is
// found; counted afterwards, each bonus would come one purchase late.
void ShopOfferInstance::Gain() const {
  for (const auto& gainable : ShopGainables()) gainable->Gain();
  if (const BonusGainable* entry = CurrentBonus()) entry->bonus->Gain();
}

int ShopOfferInstance::PurchaseCount() const {
  return AppServiceField<CountService>()->GetOrCreateCountSaveData(_offerKey).count;
}

// Matches the exact purchase, so a bonus for 3 is not repeated at 6. The result points into this
// offer's terms and is valid only as long as the offer lives; an entry whose bonus is empty gives
// null.
const BonusGainable* ShopOfferInstance::BonusAt(int purchaseCount) const {
  const auto found = std::ranges::find(_terms.bonus, purchaseCount, &BonusGainable::purchaseCount);
  return found != _terms.bonus.end() && found->bonus ? &*found : nullptr;
}

}  // namespace app
