#pragma once

#include "app/shop/Requests.h"

// A purchase raises ShopPaymentSuccessEvent, is counted and granted, and then raises GainedShopItemEvent and
// FinishedRefreshShop.
namespace app {

/// The offers are current again: after a refresh, a new price or a purchase.
struct FinishedRefreshShop {};

/// An offer is paid, but neither counted nor granted yet.
struct ShopPaymentSuccessEvent {
  app::OfferRequestData OfferRequestData;
};

/// A request ended without a payment. An order that the store itself fails raises none.
struct ShopPaymenFailedEvent {};

/// The player has gained what an offer gives.
struct GainedShopItemEvent {
  PurchaseRequestData PurchaseRequest;
};

}  // namespace app
