#pragma once

#include <map>

#include "app/shop/SpecialOfferCategory.h"

namespace sdk {
class StopwatchTimer;
}

namespace app {

struct ShopPaymentSuccessEvent;

/// A special offer that has appeared. Its address is its identity.
struct ActiveOfferDto {
  /// Null while the shop has not built the offer.
  static std::shared_ptr<const ActiveOfferDto> TryCreateInstance(const app::SpecialOfferCategory& category);

  const app::SpecialOfferCategory* SpecialOfferCategory = nullptr;
  SpecialOfferRarity Rarity = SpecialOfferRarity::Green;
  OfferPtr OfferInstance;
  app::OfferRequestData OfferRequestData;
};

using ActiveOfferPtr = std::shared_ptr<const ActiveOfferDto>;

/// When a special offer began, and whether it is over.
struct SpecialOfferSaveData : ISaveData {
  std::string activationUtcTimeString;
  /// Also set when it has expired.
  bool hasPurchased = false;

  FIELDS(activationUtcTimeString, hasPurchased)
};

/// Leads each special offer from armed through active to spent. Their time runs on while the game is closed.
class SpecialOffers final : public Object {
 public:
  void InitializeSpecialOffers(const std::vector<ShopCategoryAsset*>& categories);
  void DisposeSpecialOffers();

  const std::vector<ActiveOfferPtr>& ActiveSpecialOffers() const { return _currentlyActiveOffers; }
  /// Negative once it has expired; nothing for an offer that never appeared.
  std::optional<int> TryGetLeftSeconds(const ActiveOfferDto& offer) const;
  bool IsSpecialOfferActive(const ActiveOfferDto& offer) const { return TryGetLeftSeconds(offer) > 0; }
  static void ShowSpecialOfferPopup(const ActiveOfferPtr& offer);

  Signal<const ActiveOfferPtr&> OnSpecialOfferActivated;
  Signal<const ActiveOfferPtr&> OnSpecialOfferDeactivated;
  /// Once a second.
  Signal<> OnSpecialOfferDurationUpdated;

 private:
  void Arm(const SpecialOfferCategory& category);
  void Restore(const SpecialOfferCategory& category, const SpecialOfferSaveData& record);
  void ActivateSpecialOffer(const SpecialOfferCategory& category);
  void DeactivateSpecialOffer(const ActiveOfferPtr& offer);
  void CheckOfferLeftTime();
  void OnPurchaseSuccess(const ShopPaymentSuccessEvent& event);
  std::vector<ActiveOfferPtr> NewestFirst() const;

  std::map<const SpecialOfferCategory*, DateTime> _activationTimes;
  std::vector<ActiveOfferPtr> _currentlyActiveOffers;
  std::vector<const SpecialOfferCategory*> _initializedSpecialOffers;
  std::shared_ptr<StopwatchTimer> _offerLifeTimeCheckTimer;
};

}  // namespace app
