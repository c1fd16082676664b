#pragma once

#include "sdk/iap/Events.h"

/// Purchases from the store. Their outcomes arrive on the bus, as IapPurchaseSuccessEvent and IapPurchaseFailedEvent.
namespace sdk::IapService {

/// Connects and fetches the products and the earlier purchases. A store that fails or stays silent does not stop the
/// start-up: the service then remains uninitialised.
Task<> Initialize(CancellationToken token);
void Dispose();

bool IsInitialized();
bool LogsEnabled();

/// Confirms the orders that were paid but not granted before this run. The game calls it once it listens for their
/// success events; until then they stay pending in the store.
void ConfirmPendingOrders();

/// One that cannot start, before the store is open or for a product that it did not list, still fails on the bus and
/// with the message: whoever waits for its outcome, the shop among them, would otherwise wait for ever. The analytics
/// hear of it only as an attempt, and only once the store is open.
void TryPurchase(const std::string& productId);

/// The same without tracking the attempt.
void TestPurchase(const std::string& productId);

/// Whether the store listed it as owned at start-up; this run's purchases are not among those.
bool IsProductPurchased(std::string_view productId);

/// "4.99" and "USD"; both are empty for a product that was not fetched.
std::string GetLocalizedPrice(std::string_view productId);
std::string GetPriceSymbol(std::string_view productId);

std::vector<std::string> GetCatalogIds();
void PrintAllPurchasedProducts();

}  // namespace sdk::IapService
