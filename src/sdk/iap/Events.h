#pragma once

#include "sdk/events/EventBus.h"

namespace sdk {

/// Why the store failed an order. The names reach the analytics.
enum class PurchaseFailureReason {
  PurchasingUnavailable,
  ExistingPurchasePending,
  ProductUnavailable,
  SignatureInvalid,
  UserCancelled,
  PaymentDeclined,
  DuplicateTransaction,
  ValidationFailure,
  StoreNotConnected,
  PurchaseMissing,
  Unknown,
};

/// The store has confirmed a purchase: grant it now.
struct IapPurchaseSuccessEvent {
  std::string ProductId;

  bool operator==(const IapPurchaseSuccessEvent&) const = default;
};

/// The order waits for something outside the game. It may still succeed, perhaps in a later run.
struct IapPurchaseDeferredEvent {};

/// The store could not sell a product, and why.
struct IapPurchaseFailedEvent {
  std::string ProductId;
  PurchaseFailureReason Reason = PurchaseFailureReason::Unknown;

  bool operator==(const IapPurchaseFailedEvent&) const = default;
};

}  // namespace sdk
