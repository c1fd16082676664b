/*
 * Turns store purchase events into granted offers and remembers what was paid for until it can be
 * granted. A success first goes into the saved list, and GrantPaidProducts then works through that
 * list, matching each product with its registered request. Products that cannot be granted yet
 * stay saved for a later call. Init empties the requests, so Register has to come after it.
 */
#include "app/shop/ShopIapPurchaseHandler.h"

#include <map>

#include "app/ids/ValueContainers.h"
#include "app/shop/ShopExtensions.h"
#include "app/shop/ShopService.h"
#include "sdk/events/EventBus.h"
#include "sdk/extensions/Collections.h"
#include "sdk/iap/Events.h"
#include "sdk/logger/Logger.h"

namespace app::ShopIapPurchaseHandler {

namespace {

constexpr char PaidProductsKey[] = "PaidProducts";

/// Paid for, and not granted yet.
struct PaidProductsSaveData : IEncryptedSaveData {
  std::vector<std::string> productIds;

  FIELDS(Distinct(productIds))
};

// Held in memory only, unlike the paid products, so requests must be registered again before
// products saved in an earlier run can be granted.
std::map<std::string, PurchaseRequestData> requestsByProduct;

std::vector<std::string> LoadPaidProducts() {
  return SaveService::LoadOrCreate<PaidProductsSaveData>(SafeSaveDataContext::Shop, PaidProductsKey).productIds;
}

void SavePaidProducts(std::vector<std::string> productIds) {
  SaveService::Save(SafeSaveDataContext::Shop, PaidProductsKey,
                    PaidProductsSaveData{.productIds = std::move(productIds)});
}

void TryGrant(const ShopService& shop, const std::string& productId) {
  const auto registered = requestsByProduct.find(productId);
  if (registered == requestsByProduct.end()) return;

  // A copy, so the grant does not depend on the map entry staying in place while it runs.
  const PurchaseRequestData request = registered->second;
  const OfferPtr offer = shop.FindOffer(request.Offer);
  std::vector<std::string> paid = LoadPaidProducts();
  // Leaving here keeps the saved list as it was, so the product can be tried again.
  if (!offer || !RemoveFirst(paid, productId)) return;

  // The product leaves the saved list before the grant, so a nested call to GrantPaidProducts
  // cannot grant the same payment twice.
  SavePaidProducts(std::move(paid));
  offer->PurchaseSuccess(request);
}

void HandleSuccess(const IapPurchaseSuccessEvent& event) {
  ShopService& shop = ShopExtensions::Shop();
  if (shop.SellsProduct(event.ProductId)) {
    // Saved even when the shop cannot grant right now; the call below then returns early and the
    // product waits.
    SavePaidProducts(Append(LoadPaidProducts(), event.ProductId));
    GrantPaidProducts();
  } else {
    Logger::LogError("ShopIapPurchaseHandler",
                     "A shop offer instance does not exist in dictionary with key: " + event.ProductId);
  }
  shop.ShopToIdle();
}

}  // namespace

void Init() {
  requestsByProduct.clear();
  EventBus<IapPurchaseSuccessEvent>::Register(&HandleSuccess);
  EventBus<IapPurchaseFailedEvent>::Register(&ShopExtensions::OnIapPurchaseFailed);
  // A deferred purchase frees the shop like a failed one. If it succeeds later, the success event
  // still grants it.
  EventBus<IapPurchaseDeferredEvent>::Register(&ShopExtensions::OnIapPurchaseFailed);
}

void Dispose() {
  EventBus<IapPurchaseSuccessEvent>::Deregister(&HandleSuccess);
  EventBus<IapPurchaseFailedEvent>::Deregister(&ShopExtensions::OnIapPurchaseFailed);
  EventBus<IapPurchaseDeferredEvent>::Deregister(&ShopExtensions::OnIapPurchaseFailed);
  requestsByProduct.clear();
}

void Register(const std::string& iapId, const PurchaseRequestData& request) {
  // The first request for a product stays; registering the product again changes nothing.
  requestsByProduct.try_emplace(iapId, request);
}

void GrantPaidProducts() {
  const ShopService& shop = ShopExtensions::Shop();
  if (!shop.CanGrant()) return;
  // The loop runs over its own loaded copy, so TryGrant can rewrite the saved list meanwhile.
  for (const std::string& productId : LoadPaidProducts()) TryGrant(shop, productId);
}

}  // namespace app::ShopIapPurchaseHandler
