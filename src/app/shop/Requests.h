#pragma once

#include "sdk/Prelude.h"
#include "sdk/id/HashedKey.h"

// How the game names an offer, a price or a gainable. The names outlast a refresh, which replaces the things named.
namespace app {

/// Names an offer of a category by their hashed keys.
struct OfferRequestData {
  OfferRequestData() = default;
  OfferRequestData(HashedKey categoryKey, HashedKey offerKey)
      : CategoryKey(std::move(categoryKey)), OfferKey(std::move(offerKey)) {}
  OfferRequestData(std::string_view categoryId, std::string_view offerId)
      : CategoryKey(categoryId), OfferKey(offerId) {}

  bool operator==(const OfferRequestData&) const = default;

  HashedKey CategoryKey;
  HashedKey OfferKey;
};

/// Asks to pay one of an offer's prices.
struct PurchaseRequestData {
  OfferRequestData Offer;
  HashedKey PriceKey;

  bool operator==(const PurchaseRequestData&) const = default;
};

/// Names one gainable of an offer.
struct GainableRequestData {
  OfferRequestData Offer;
  HashedKey GainableKey;

  bool operator==(const GainableRequestData&) const = default;
};

}  // namespace app
