/*
 * Keeps the offers a category has on sale and finds them by key for payments, grants and price
 * queries. DirectPurchaseCategory rebuilds that list from its authored instructions and leaves out
 * those the player has not reached. The lookups search only this list, so an offer that was left
 * out is missing to them, although Listings still names it.
 */
#include "app/shop/ShopCategory.h"

#include "app/level/LevelExtensions.h"
#include "sdk/logger/Logger.h"

namespace app {

REGISTER_TYPE(DirectPurchaseCategory);

std::vector<HashedKey> ShopCategoryAsset::OfferInstanceKeys() const {
  std::vector<HashedKey> keys;
  for (const OfferPtr& offer : _offerInstances) keys.push_back(offer->OfferKey());
  return keys;
}

OfferPtr ShopCategoryAsset::FindOffer(const HashedKey& offerKey) const {
  const auto found = std::ranges::find(_offerInstances, offerKey, &ShopOfferInstance::OfferKey);
  return found != _offerInstances.end() ? *found : nullptr;
}

OfferPtr ShopCategoryAsset::TryGetOffer(const HashedKey& offerKey) const {
  OfferPtr offer = FindOffer(offerKey);
  if (!offer) Logger::LogError(this, "Offer instance not found");
  return offer;
}

std::shared_ptr<IPrice> ShopCategoryAsset::TryGetPrice(const PurchaseRequestData& data) const {
  const OfferPtr offer = TryGetOffer(data.Offer.OfferKey);
  // Null has two meanings here: the offer is missing, which has been logged, or it has no such
  // price, which has not.
  return offer ? offer->FindPrice(data.PriceKey) : nullptr;
}

std::shared_ptr<IGainable> ShopCategoryAsset::TryGetGainable(const GainableRequestData& request) const {
  const OfferPtr offer = TryGetOffer(request.Offer.OfferKey);
  return offer ? offer->FindGainable(request.GainableKey) : nullptr;
}

void ShopCategoryAsset::GainOffer(const HashedKey& offerKey) {
  if (const OfferPtr offer = TryGetOffer(offerKey)) offer->Gain();
}

std::optional<HashedKey> ShopCategoryAsset::TryGetPriceKey(const HashedKey& offerKey, PriceType priceType) const {
  // This uses the quiet lookup, so asking about an offer that is not on sale logs nothing.
  const OfferPtr offer = FindOffer(offerKey);
  const auto price = offer ? offer->FirstAffordableOrLast(priceType) : nullptr;
  return price ? std::optional(price->Key()) : std::nullopt;
}

void ShopCategoryAsset::TryPayPrice(const PurchaseRequestData& data) const {
  if (const OfferPtr offer = FindOffer(data.Offer.OfferKey)) {
    offer->TryPayPrice(data);
  } else {
    // A request may name an offer that a refresh has dropped. Reporting the failure still gives
    // that purchase an outcome.
    ShopOfferInstance::PurchaseFailed();
  }
}

// Progress is ignored here. The listings point into the instructions' own terms, so they must not
// outlive those assets.
std::vector<ShopCategoryAsset::Listing> DirectPurchaseCategory::Listings() const {
  std::vector<Listing> listings;
  for (const auto* instruction : instructions)
    listings.push_back(
        {instruction->Name(), instruction->Terms().prices, &instruction->Terms().shopGainables, instruction});
  return listings;
}

// A card whose offer has no title would show none; the fault is the offer's, where it writes or leaves out its title.
void DirectPurchaseCategory::Check() const {
  ShopCategoryAsset::Check();
  if (!ShowsOfferTitles()) return;
  for (const ShopOfferInstruction* instruction : instructions) {
    // Null entries are passed over, since they have no title to judge.
    if (!instruction || !instruction->Terms().title.IsEmpty()) continue;
    const std::string message = fmt::format("required, but {}; the shop shows it on the offer's card",
                                            PlaceOfValue(&instruction->Terms().title) ? "empty" : "missing");
    // A title that was written is reported at its own place. One that was left out has no place,
    // so the error names the origin of the offer instead.
    if (PlaceOfValue(&instruction->Terms().title)) Assets::RefuseValue(&instruction->Terms().title, "title", message);
    throw LocatedError(fmt::format("{}: title: {}", Assets::OriginOf(*instruction), message));
  }
}

bool DirectPurchaseCategory::CreateOfferInstances() {
  const int progress = LevelExtensions::GetProgressIndex(GameModeId::Main);
  // Without this, each refresh would append a second set of the same offers.
  _offerInstances.clear();
  for (const ShopOfferInstruction* instruction : instructions) {
    // An offer that asks for progress 5 is skipped at 4 and built at 5.
    if (progress < instruction->MainGameModeProgress()) continue;
    const OfferRequestData offer(Id(), instruction->Name());
    _offerInstances.push_back(std::make_shared<ShopOfferInstance>(offer, instruction->Terms()));
  }
  // True even when no offer was reached, so the category then stays in the shop with an empty
  // list.
  return true;
}

}  // namespace app
