/*
 * Passes requests from the rest of the game to the shop service and turns its lookups into plain
 * optional results. Most queries fetch the offer by its keys first, then read from that instance,
 * and a missing offer becomes a null, empty or false answer. No state is kept here, so each call
 * sees the shop as it is at that moment.
 */
#include "app/shop/ShopExtensions.h"

#include "app/shop/ShopService.h"
#include "sdk/extensions/Collections.h"

namespace app::ShopExtensions {

namespace {

// The request takes its key from the very price it is returned with, so what a caller shows and
// what it then pays cannot differ.
std::optional<PriceChoice> Choose(const OfferRequestData& offer, const std::shared_ptr<IPrice>& price) {
  if (!price) return std::nullopt;
  return PriceChoice{price, {offer, price->Key()}};
}

}  // namespace

ShopService& Shop() { return *AppServiceField<ShopService>(); }

void UnlockRequest() { Shop().UnlockShopRequest(); }

void PurchaseRequest(const PurchaseRequestData& data) { Shop().PurchaseRequest(data); }

void GainItemRequest(const PurchaseRequestData& data) { Shop().GainItemRequest(data); }

// The store events name no offer here, so the shop as a whole goes back to idle.
void OnIapPurchaseFailed() { Shop().ShopToIdle(); }

bool ShopCategoryInitialized(const HashedKey& categoryKey) { return Shop().FindCategory(categoryKey) != nullptr; }

std::optional<std::vector<std::string>> TryGetOfferInstanceIdsForCategory(std::string_view categoryId) {
  const IShopCategory* category = Shop().FindCategory(HashedKey(categoryId));
  // Nothing means that the category is not built; an empty list means that it is built but has no
  // offers.
  if (!category) return std::nullopt;

  std::vector<std::string> offerIds;
  for (const HashedKey& key : category->OfferInstanceKeys()) offerIds.push_back(key.StringValue());
  return offerIds;
}

std::vector<HashedKey> TryGetGainableKeysForOffer(const OfferRequestData& offer) {
  const OfferPtr instance = Shop().FindOffer(offer);
  // An empty list can mean a missing offer as well as one without gainables; callers cannot tell
  // which.
  return instance ? instance->GainableKeys() : std::vector<HashedKey>{};
}

OfferPtr TryGetOfferInstance(const OfferRequestData& offer) { return Shop().TryGetOfferInstance(offer); }

std::shared_ptr<IGainable> TryGetGainable(const GainableRequestData& request) {
  const OfferPtr instance = TryGetOfferInstance(request.Offer);
  return instance ? instance->FindGainable(request.GainableKey) : nullptr;
}

std::optional<PriceChoice> TryGetPriceOfType(const OfferRequestData& offer, PriceType type) {
  const OfferPtr instance = TryGetOfferInstance(offer);
  // Takes the first price of the type without asking here whether the player can afford it, unlike
  // the function below.
  return Choose(offer, instance ? First(instance->GetPricesOfType(type)) : nullptr);
}

std::optional<PriceChoice> TryGetFirstAffordableOfPriceTypeOrLast(const OfferRequestData& offer, PriceType type) {
  const OfferPtr instance = TryGetOfferInstance(offer);
  return Choose(offer, instance ? instance->FirstAffordableOrLast(type) : nullptr);
}

bool IsNonConsumablePurchased(const OfferRequestData& offer) {
  const OfferPtr instance = TryGetOfferInstance(offer);
  // One purchased price is enough, even if the offer lists others. A missing offer counts as not
  // purchased.
  return instance && std::ranges::any_of(instance->Prices(), &IPrice::IsNonConsumablePurchased);
}

std::optional<int> TryGetLeftSeconds(const ActiveOfferDto& offer) {
  return Shop().SpecialOffers().TryGetLeftSeconds(offer);
}

void ShowSpecialOfferPopup(const ActiveOfferPtr& offer) { SpecialOffers::ShowSpecialOfferPopup(offer); }

}  // namespace app::ShopExtensions
