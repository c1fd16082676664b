#pragma once

#include "app/shop/ShopCategory.h"
#include "app/units/Aspects.h"

namespace app {

class IdPoolsContainer;

/// What a generated offer grants: it draws an id, and later makes a gainable of it.
class IGainableInstruction : public Object {
 public:
  virtual std::optional<std::string> GenerateId(IdPoolsContainer& pools) const = 0;
  virtual std::shared_ptr<IGainable> InstantiateGainable(const std::string& id, const HashedKey& offerKey) const = 0;

 protected:
  int amount = 1;

  FIELDS(Within(amount, 0, MaxAmount))
};

/// How to make one of the day's offers: what it gives, what it costs and how often it may be bought.
struct GenerateOfferInstruction {
  HashedKey OfferKey() const { return HashedKey(name); }
  /// A wallet price grows by the multiplier with each purchase; other prices stay.
  std::shared_ptr<IPrice> CreatePriceInstance(float priceMultiplier, int purchaseAmount) const;

  std::shared_ptr<IGainableInstruction> gainableInstruction;
  std::shared_ptr<IPrice> price;
  std::string name;
  Countable countable;

  FIELDS(Required(gainableInstruction), price, name, countable)
};

/// The id that one of the day's offers has drawn.
struct DailyOfferSaveData : IEncryptedSaveData {
  std::string id;

  FIELDS(id)
};

/// Sells things drawn anew each UTC day from what the player has met. The drawn ids are saved.
class GeneratedPurchaseCategory final : public ShopCategoryAsset {
 public:
  const std::vector<GenerateOfferInstruction>& Instructions() const { return instructions; }
  std::vector<Listing> Listings() const override;

  void OnDayChanged(DateTime newDate) override;
  bool CreateOfferInstances() override;
  void GainOffer(const HashedKey& offerKey) override;
  std::optional<HashedKey> TryGetPriceKey(const HashedKey& offerKey, PriceType priceType) const override;

  void OnLoaded() override;

 private:
  OfferPtr CreateInstance(const GenerateOfferInstruction& instruction, const std::string& drawnId) const;
  std::shared_ptr<IPrice> CurrentPrice(const GenerateOfferInstruction& instruction) const;
  void CreateNewPrice(const HashedKey& offerKey);

  std::vector<GenerateOfferInstruction> instructions;
  float priceMultiplier = 1.f;

  FIELDS_WITH(ShopCategoryAsset, Distinct(instructions), Within(priceMultiplier, 0, MaxShare))
};

}  // namespace app
