#pragma once

#include "app/shop/ShopOffer.h"

namespace app {

class ShopService;
struct ActiveOfferDto;

/// A price, and the request that pays it.
struct PriceChoice {
  std::shared_ptr<IPrice> price;
  PurchaseRequestData request;
};

/// How the rest of the game reaches the shop. Every lookup misses while it is locked.
namespace ShopExtensions {

ShopService& Shop();

void UnlockRequest();
void PurchaseRequest(const PurchaseRequestData& data);
void GainItemRequest(const PurchaseRequestData& data);
void OnIapPurchaseFailed();

// These miss quietly.
bool ShopCategoryInitialized(const HashedKey& categoryKey);
std::optional<std::vector<std::string>> TryGetOfferInstanceIdsForCategory(std::string_view categoryId);
std::vector<HashedKey> TryGetGainableKeysForOffer(const OfferRequestData& offer);

// These log an error when the category is not built.
OfferPtr TryGetOfferInstance(const OfferRequestData& offer);
std::shared_ptr<IGainable> TryGetGainable(const GainableRequestData& request);
std::optional<PriceChoice> TryGetPriceOfType(const OfferRequestData& offer, PriceType type);
std::optional<PriceChoice> TryGetFirstAffordableOfPriceTypeOrLast(const OfferRequestData& offer, PriceType type);
bool IsNonConsumablePurchased(const OfferRequestData& offer);

std::optional<int> TryGetLeftSeconds(const ActiveOfferDto& offer);
void ShowSpecialOfferPopup(const std::shared_ptr<const ActiveOfferDto>& offer);

}  // namespace ShopExtensions

}  // namespace app
