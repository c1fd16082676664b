#pragma once

#include "app/level/GameModeBase.h"
#include "app/shop/ShopOffer.h"

namespace app {

/// A group of offers, which it builds anew at every refresh of the shop.
class ShopCategoryAsset : public Asset, public IReachedInMode {
 public:
  /// An offer's name and prices, whether or not it is on sale now.
  struct Listing {
    std::string name;
    PriceList prices;
    /// What it grants, where the category's data fixes that; null where it is drawn anew.
    const Gainables* gainables = nullptr;
    /// The offer's own asset, where the category's data holds one.
    const Asset* offer = nullptr;
    /// The field that wrote the name, where the category writes the offer in place.
    const std::string* nameField = nullptr;
  };

  virtual const std::string& Id() const { return id; }
  HashedKey CategoryHashedKey() const { return HashedKey(Id()); }
  /// It is built from this progress of the main game mode on.
  virtual int MinLevel() const { return unlockLevel; }
  virtual std::vector<Listing> Listings() const = 0;

  virtual void OnDayChanged(DateTime /*newDate*/) {}
  /// False keeps the category out of the shop until the next refresh.
  virtual bool CreateOfferInstances() = 0;

  const std::vector<OfferPtr>& OfferInstances() const { return _offerInstances; }
  std::vector<HashedKey> OfferInstanceKeys() const;
  OfferPtr FindOffer(const HashedKey& offerKey) const;

  /// These three log a missing offer.
  std::shared_ptr<IPrice> TryGetPrice(const PurchaseRequestData& data) const;
  std::shared_ptr<IGainable> TryGetGainable(const GainableRequestData& request) const;
  virtual void GainOffer(const HashedKey& offerKey);
  /// The price of that type which a purchase would use.
  virtual std::optional<HashedKey> TryGetPriceKey(const HashedKey& offerKey, PriceType priceType) const;

  void TryPayPrice(const PurchaseRequestData& data) const;
  void Check() const override { CheckReachedInMode(*this); }

 protected:
  std::vector<OfferPtr> _offerInstances;

 private:
  OfferPtr TryGetOffer(const HashedKey& offerKey) const;
  GameModeId ReachedModeId() const override { return GameModeId::Main; }
  void CheckReach(const GameModeBase& mode) const override { RefusePastLastLevel(mode, unlockLevel, "unlockLevel"); }

  ShopCategoryName id;
  int unlockLevel = 0;

  FIELDS(id, unlockLevel)
};

using IShopCategory = ShopCategoryAsset;

/// Sells authored offers.
class DirectPurchaseCategory : public ShopCategoryAsset {
 public:
  const std::vector<const ShopOfferInstruction*>& Instructions() const { return instructions; }
  std::vector<Listing> Listings() const override;
  bool CreateOfferInstances() override;
  void Check() const override;

 protected:
  /// Whether the shop shows each offer's title on its card, so that one must name a text.
  virtual bool ShowsOfferTitles() const { return true; }

 private:
  std::vector<const ShopOfferInstruction*> instructions;

  FIELDS_WITH(ShopCategoryAsset, Distinct(instructions))
};

}  // namespace app
