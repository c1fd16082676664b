/*
 * Runs the life of special offers, from waiting for a trigger to being shown, then bought or
 * expired. At the start each special category is either restored from its saved record or, having
 * none, armed. A fired trigger activates the offer, saves its start and opens its window; a timer
 * or a successful payment later ends it. Activation times and the list of active offers are shared
 * by all these steps, and an offer's time is set before it is listed.
 */
#include "app/shop/SpecialOffers.h"

#include "app/shop/Events.h"
#include "app/shop/ShopExtensions.h"
#include "app/shop/ShopWindowRequests.h"
#include "app/windows/WindowExtensions.h"
#include "sdk/events/EventBus.h"
#include "sdk/extensions/Helpers.h"
#include "sdk/iap/IapTracking.h"
#include "sdk/time/StoredTime.h"
#include "sdk/time/TimeService.h"
#include "sdk/timer/Timer.h"

namespace app {

namespace {

constexpr char Context[] = "SPECIAL_OFFER";

// The record's hasPurchased is also set for an offer that ran out unsold; it means that the offer
// is over.
void Save(const SpecialOfferCategory& category, DateTime activationTime, bool isSpent) {
  const SpecialOfferSaveData record{.activationUtcTimeString = activationTime.ToString(), .hasPurchased = isSpent};
  SaveService::Save(Context, category.SaveDataKey(), record);
}

}  // namespace

ActiveOfferPtr ActiveOfferDto::TryCreateInstance(const app::SpecialOfferCategory& category) {
  const auto offerIds = ShopExtensions::TryGetOfferInstanceIdsForCategory(category.Id());
  if (!offerIds || offerIds->empty()) return nullptr;

  const app::OfferRequestData request(category.Id(), offerIds->front());
  return std::make_shared<ActiveOfferDto>(
      ActiveOfferDto{&category, category.Rarity(), ShopExtensions::TryGetOfferInstance(request), request});
}

void SpecialOffers::InitializeSpecialOffers(const std::vector<ShopCategoryAsset*>& categories) {
  EventBus<ShopPaymentSuccessEvent>::Register({this, &SpecialOffers::OnPurchaseSuccess});

  for (const ShopCategoryAsset* category : categories) {
    const auto* special = dynamic_cast<const SpecialOfferCategory*>(category);
    if (!special) continue;

    if (const auto record = SaveService::TryLoad<SpecialOfferSaveData>(Context, special->SaveDataKey())) {
      Restore(*special, *record);
    } else {
      Arm(*special);
    }
  }

  // The timer is made after the loop, so a trigger must not fire from within its own Initialize:
  // ActivateSpecialOffer uses the timer at once.
  _offerLifeTimeCheckTimer = StopwatchTimer::Create("Special Offer Left Time Checker")
                                 ->KeepAcrossScenes()
                                 ->OnSecond({this, &SpecialOffers::CheckOfferLeftTime});
}

void SpecialOffers::DisposeSpecialOffers() {
  // The timer doubles as the mark of being initialized, so a second call, or one before any start,
  // does nothing.
  if (!_offerLifeTimeCheckTimer) return;
  std::exchange(_offerLifeTimeCheckTimer, nullptr)->Stop();

  // Only armed categories are in this list; the triggers of restored ones were never initialized.
  for (const auto* category : std::exchange(_initializedSpecialOffers, {})) category->ActivationTrigger().Dispose();
  EventBus<ShopPaymentSuccessEvent>::Deregister({this, &SpecialOffers::OnPurchaseSuccess});
  _activationTimes.clear();
  _currentlyActiveOffers.clear();
}

void SpecialOffers::Arm(const SpecialOfferCategory& category) {
  // The callback holds this object and the category by bare reference, so both must outlive it or
  // the trigger's Dispose.
  category.ActivationTrigger().Initialize({this, [this, &category] { ActivateSpecialOffer(category); }});
  _initializedSpecialOffers.push_back(&category);
}

void SpecialOffers::Restore(const SpecialOfferCategory& category, const SpecialOfferSaveData& record) {
  const ActiveOfferPtr offer = ActiveOfferDto::TryCreateInstance(category);
  // An offer with a record is not armed again, even if it is over or has nothing to sell now.
  if (!offer || record.hasPurchased) return;

  _activationTimes[&category] = FromRoundTripString(record.activationUtcTimeString);
  if (IsSpecialOfferActive(*offer)) _currentlyActiveOffers.push_back(offer);
}

std::optional<int> SpecialOffers::TryGetLeftSeconds(const ActiveOfferDto& offer) const {
  const auto activation = _activationTimes.find(offer.SpecialOfferCategory);
  if (activation == _activationTimes.end()) return std::nullopt;

  using Limits = std::numeric_limits<int>;
  const auto elapsed = std::chrono::duration_cast<std::chrono::seconds>(StoredTime::Since(activation->second));
  const std::int64_t left = offer.SpecialOfferCategory->LifeTimeSeconds() - elapsed.count();
  // The difference is taken in 64 bits and clamped, so a stored time far from now cannot overflow
  // the int. With a lifetime of 3600 and 3000 seconds gone, 600 are left.
  return static_cast<int>(std::clamp<std::int64_t>(left, Limits::min(), Limits::max()));
}

void SpecialOffers::ShowSpecialOfferPopup(const ActiveOfferPtr& offer) {
  WindowExtensions::Open(SpecialOfferWindowData(WindowID::SpecialOffer, RequestType::Push, offer));
}

void SpecialOffers::ActivateSpecialOffer(const SpecialOfferCategory& category) {
  const ActiveOfferPtr offer = ActiveOfferDto::TryCreateInstance(category);
  // Activation times outlive the offer's end, so an offer cannot start twice before
  // DisposeSpecialOffers clears them.
  if (!offer || _activationTimes.contains(&category)) return;

  const DateTime now = TimeService::GetUtcTime();
  _activationTimes[&category] = now;
  _currentlyActiveOffers.push_back(offer);
  OnSpecialOfferActivated(offer);

  for (const auto& price : offer->OfferInstance->GetPricesOfType(PriceType::IAP)) {
    IapTracking::TrackIapOffer(price->KeyName());
  }
  // The timer stops when the last active offer ends, so a new one may have to start it again.
  if (!_offerLifeTimeCheckTimer->IsRunning()) _offerLifeTimeCheckTimer->Restart();
  Save(category, now, /*isSpent=*/false);
  ShowSpecialOfferPopup(offer);
}

void SpecialOffers::DeactivateSpecialOffer(const ActiveOfferPtr& offer) {
  std::erase(_currentlyActiveOffers, offer);
  OnSpecialOfferDeactivated(offer);

  // The original start is saved again with the spent mark, which keeps Restore from bringing the
  // offer back.
  Save(*offer->SpecialOfferCategory, _activationTimes[offer->SpecialOfferCategory], /*isSpent=*/true);
  if (_currentlyActiveOffers.empty()) _offerLifeTimeCheckTimer->Stop();
}

void SpecialOffers::CheckOfferLeftTime() {
  OnSpecialOfferDurationUpdated();
  for (const ActiveOfferPtr& offer : NewestFirst()) {
    // Zero seconds left still counts as running: an offer of 60 seconds ends at the first check
    // after 61 whole seconds.
    if (TryGetLeftSeconds(*offer) < 0) DeactivateSpecialOffer(offer);
  }
}

void SpecialOffers::OnPurchaseSuccess(const ShopPaymentSuccessEvent& event) {
  for (const ActiveOfferPtr& offer : NewestFirst()) {
    if (offer->OfferRequestData == event.OfferRequestData) DeactivateSpecialOffer(offer);
  }
}

std::vector<ActiveOfferPtr> SpecialOffers::NewestFirst() const {
  // Returns a copy, so callers can deactivate offers, which erases them from the member list,
  // while they loop. The copy also keeps each offer alive until the loop ends.
  return {_currentlyActiveOffers.rbegin(), _currentlyActiveOffers.rend()};
}

}  // namespace app
