#pragma once

#include "app/gainables/IGainable.h"
#include "app/ids/Names.h"
#include "app/shop/Prices.h"
#include "engine/text/Localization.h"

namespace app {

/// Something extra that comes with one purchase of an offer.
struct BonusGainable {
  /// Which purchase, counted from 1.
  int purchaseCount = 0;
  std::shared_ptr<IGainable> bonus;

  FIELDS(purchaseCount, bonus)
};

/// What an offer grants and costs, and how it looks.
struct OfferTerms {
  Gainables shopGainables;
  PriceList prices;
  Countable countable;
  LocalizedString title;
  /// The colour of its card.
  OfferColourName visuals;
  std::vector<BonusGainable> bonus;

  FIELDS(shopGainables, prices, countable, title, visuals, bonus)
};

/// An authored offer. Its asset's name is its key.
class ShopOfferInstruction final : public Asset {
 public:
  const OfferTerms& Terms() const { return _terms; }
  /// It is on sale from this progress of the main game mode on.
  int MainGameModeProgress() const { return mainGameModeProgress; }

  void OnLoaded() override;
  void Check() const override;

  void ListFields(FieldList& fields) {
    _terms.ListFields(fields);
    fields.Add("mainGameModeProgress", mainGameModeProgress);
  }

 private:
  OfferTerms _terms;
  int mainGameModeProgress = 0;
};

/// An offer as one refresh has built it. It never changes, and is shared with the cards and windows that show it.
class ShopOfferInstance {
 public:
  /// Registers its limits with the counts, and its store products with the purchase handler.
  ShopOfferInstance(const OfferRequestData& offer, OfferTerms terms);

  const HashedKey& OfferKey() const { return _offerKey; }
  const LocalizedString& Title() const { return _terms.title; }
  const std::string& Visuals() const { return _terms.visuals; }
  const Gainables& ShopGainables() const { return _terms.shopGainables; }
  const PriceList& Prices() const { return _terms.prices; }

  std::vector<HashedKey> GainableKeys() const;
  std::shared_ptr<IGainable> FindGainable(const HashedKey& gainableKey) const;
  std::shared_ptr<IPrice> FindPrice(const HashedKey& priceKey) const;
  PriceList GetPricesOfType(PriceType type) const;
  /// The first of that type which the player can afford, or else the last.
  std::shared_ptr<IPrice> FirstAffordableOrLast(PriceType type) const;

  bool IsOfferAvailable() const { return CountableExtensions::IsAvailable(_terms.countable, _offerKey); }
  /// The bonus of the purchase that was counted last, and that of the one to come.
  const BonusGainable* CurrentBonus() const { return BonusAt(PurchaseCount()); }
  const BonusGainable* NextBonus() const { return BonusAt(PurchaseCount() + 1); }

  std::shared_ptr<const ShopOfferInstance> WithPrice(std::shared_ptr<IPrice> price) const;

  void TryPayPrice(const PurchaseRequestData& data) const;
  /// The caller must hold the offer, since a grant may replace it in its category.
  void PurchaseSuccess(const PurchaseRequestData& data) const;
  static void PurchaseFailed();
  void Gain() const;

 private:
  int PurchaseCount() const;
  const BonusGainable* BonusAt(int purchaseCount) const;

  HashedKey _offerKey;
  OfferTerms _terms;
};

using OfferPtr = std::shared_ptr<const ShopOfferInstance>;

}  // namespace app
