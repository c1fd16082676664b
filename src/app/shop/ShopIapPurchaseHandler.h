#pragma once

#include "app/shop/Requests.h"

/// Maps the store's answers back to offers. The store reports a purchase only once, so one that cannot be granted at
/// that moment is saved until the meta game runs and its offer is built.
namespace app::ShopIapPurchaseHandler {

void Init();
void Dispose();

/// The first registration of a product stays.
void Register(const std::string& iapId, const PurchaseRequestData& request);

/// Grants those of the saved purchases that can be granted now.
void GrantPaidProducts();

}  // namespace app::ShopIapPurchaseHandler
