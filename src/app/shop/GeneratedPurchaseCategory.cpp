/*
 * Draws a random id for each instruction when the day changes, saves it, and builds the shop's
 * offers from the saved ids, so that rebuilding them does not draw again. A draw must therefore
 * have been saved before the offers can be created. Wallet prices follow from the purchase count
 * that CountService keeps under the offer's key, and each purchase puts a new price on the offer
 * bought.
 */
#include "app/shop/GeneratedPurchaseCategory.h"

#include <cmath>

#include "app/gainables/Gainables.h"
#include "app/ids/ValueContainers.h"
#include "app/services/ServiceField.h"
#include "app/shop/Events.h"
#include "app/shop/IdPools.h"
#include "sdk/events/EventBus.h"
#include "sdk/logger/Logger.h"

namespace app {

/// A random item at a given rarity.
class RandomItemInstruction final : public IGainableInstruction {
  // Draws the id alone, which is all that the category saves. Amount and rarity are read from the
  // instruction when the gainable is built, so a change to them also applies to an id drawn
  // earlier.
  std::optional<std::string> GenerateId(IdPoolsContainer& pools) const override {
    return pools.GetRandom<IdPools::ItemId>();
  }

  std::shared_ptr<IGainable> InstantiateGainable(const std::string& id, const HashedKey& offerKey) const override {
    return MakeShared<Item>(id, amount, rarityValue, offerKey);
  }

  int rarityValue = 0;

  FIELDS_WITH(IGainableInstruction, Within(rarityValue, 0, HighestRarity))
};

/// A random currency of one pool.
template <class Pool>
class RandomCurrencyInstruction : public IGainableInstruction {
  std::optional<std::string> GenerateId(IdPoolsContainer& pools) const override { return pools.GetRandom<Pool>(); }

  std::shared_ptr<IGainable> InstantiateGainable(const std::string& id, const HashedKey& offerKey) const override {
    return MakeShared<Currency>(id, amount, offerKey);
  }
};

/// A random item upgrade currency.
class RandomItemUpgradeCurrencyInstruction final : public RandomCurrencyInstruction<IdPools::ItemUpgradeCurrency> {};

class RandomBuildingUpgradeCurrencyInstruction final
    : public RandomCurrencyInstruction<IdPools::BuildingUpgradeCurrency> {};

REGISTER_TYPE(GeneratedPurchaseCategory, RandomItemInstruction, RandomItemUpgradeCurrencyInstruction,
              RandomBuildingUpgradeCurrencyInstruction);

namespace {

// The bare key holds the drawn id, while CountService saves under the same key with a prefix: for
// key 42, "42" and "Count_42". The prefix keeps the two records apart in the Shop save.
std::string RecordKey(const GenerateOfferInstruction& instruction) {
  return std::to_string(instruction.OfferKey().Key());
}

}  // namespace

// Scales a wallet price by priceMultiplier to the power of purchaseAmount: with 1.5, the factor is
// 1 before any purchase, 1.5 after one and 2.25 after two. Any other kind of price is returned as
// the shared object itself, unscaled.
std::shared_ptr<IPrice> GenerateOfferInstruction::CreatePriceInstance(float priceMultiplier, int purchaseAmount) const {
  const auto* wallet = dynamic_cast<const WalletPrice*>(price.get());
  return wallet ? wallet->CreateInstance(std::pow(priceMultiplier, static_cast<float>(purchaseAmount))) : price;
}

// Drawing and building offers use gainableInstruction without a null test, so incomplete content
// has to be refused here.
void GeneratedPurchaseCategory::OnLoaded() {
  for (const GenerateOfferInstruction& instruction : instructions) {
    if (instruction.gainableInstruction && instruction.price) continue;
    throw ContentError(fmt::format("the offer \"{}\" needs a gainableInstruction and a price", instruction.name));
  }
}

// Built from the instructions, not from drawn offers, so it needs no saved draw. Each listing
// takes the address of its instruction's name and must not be used after instructions has changed.
std::vector<ShopCategoryAsset::Listing> GeneratedPurchaseCategory::Listings() const {
  std::vector<Listing> listings;
  for (const auto& instruction : instructions)
    listings.push_back({instruction.name, {instruction.price}, nullptr, nullptr, &instruction.name});
  return listings;
}

void GeneratedPurchaseCategory::OnDayChanged(DateTime) {
  IdPoolsContainer pools;
  for (const GenerateOfferInstruction& instruction : instructions) {
    // Without a draw nothing is saved, so an id from an earlier day stays in use. If there is none
    // either, CreateOfferInstances fails.
    if (const auto drawnId = instruction.gainableInstruction->GenerateId(pools)) {
      SaveService::Save(SafeSaveDataContext::Shop, RecordKey(instruction), DailyOfferSaveData{.id = *drawnId});
    } else {
      Logger::LogWarning(this, "There is nothing to draw for " + instruction.name);
    }
  }
}

// Rebuilds the whole list from the saved ids. A single missing draw ends the build with false.
bool GeneratedPurchaseCategory::CreateOfferInstances() {
  _offerInstances.clear();
  for (const GenerateOfferInstruction& instruction : instructions) {
    const auto drawn = SaveService::TryLoad<DailyOfferSaveData>(SafeSaveDataContext::Shop, RecordKey(instruction));
    if (!drawn) {
      Logger::LogError(this, "Could not load daily ids.");
      return false;
    }

    // First, since it may restart the count on which the price depends.
    AppServiceField<CountService>()->RegisterCountable(instruction.countable, instruction.OfferKey());
    _offerInstances.push_back(CreateInstance(instruction, drawn->id));
  }
  return true;
}

OfferPtr GeneratedPurchaseCategory::CreateInstance(const GenerateOfferInstruction& instruction,
                                                   const std::string& drawnId) const {
  const auto gainable = instruction.gainableInstruction->InstantiateGainable(drawnId, instruction.OfferKey());

  OfferTerms terms;
  terms.shopGainables = {gainable};
  terms.prices = {CurrentPrice(instruction)};
  terms.countable = instruction.countable;
  // The title comes from the gainable, since what the offer holds is known only after the draw.
  terms.title = gainable->LocalizedName();
  return std::make_shared<ShopOfferInstance>(OfferRequestData(Id(), instruction.name), std::move(terms));
}

// Asking for the price may itself start a count: an offer without a record gets one at 0 and so
// its unscaled price.
std::shared_ptr<IPrice> GeneratedPurchaseCategory::CurrentPrice(const GenerateOfferInstruction& instruction) const {
  const int count = AppServiceField<CountService>()->GetOrCreateCountSaveData(instruction.OfferKey()).count;
  return instruction.CreatePriceInstance(priceMultiplier, count);
}

void GeneratedPurchaseCategory::GainOffer(const HashedKey& offerKey) {
  ShopCategoryAsset::GainOffer(offerKey);
  CreateNewPrice(offerKey);
  // Raised last, so that listeners find the new price in the list.
  EventBus<FinishedRefreshShop>::Raise();
}

void GeneratedPurchaseCategory::CreateNewPrice(const HashedKey& offerKey) {
  const auto instruction = std::ranges::find(instructions, offerKey, &GenerateOfferInstruction::OfferKey);
  const auto offer = std::ranges::find(_offerInstances, offerKey, &ShopOfferInstance::OfferKey);
  // An offer in the list was built from an instruction, so finding the offer is what allows
  // instruction to be dereferenced. An offer that is not listed is left alone.
  if (offer != _offerInstances.end()) *offer = (*offer)->WithPrice(CurrentPrice(*instruction));
}

std::optional<HashedKey> GeneratedPurchaseCategory::TryGetPriceKey(const HashedKey& offerKey,
                                                                   PriceType priceType) const {
  // A generated offer has only one price.
  const auto key = ShopCategoryAsset::TryGetPriceKey(offerKey, priceType);
  // FindOffer and FindPrice are reached only with a key that the base class found. A price that is
  // not available gives no key, just like one that does not exist.
  return key && FindOffer(offerKey)->FindPrice(*key)->GetIsAvailable() ? key : std::nullopt;
}

}  // namespace app
