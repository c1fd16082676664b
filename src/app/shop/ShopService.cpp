#include "app/shop/ShopService.h"

#include <set>

#include "app/asset_board/AssetBoardService.h"
#include "app/chests/ChestService.h"
#include "app/gainables/Gainables.h"
#include "app/heroes/HeroGainable.h"
#include "app/heroes/HeroSelectionService.h"
#include "app/ids/IdContainer.h"
#include "app/ids/Names.h"
#include "app/ids/ValueContainers.h"
#include "app/level/LevelService.h"
#include "app/level/LinearGameMode.h"
#include "app/shop/CountService.h"
#include "app/shop/Events.h"
#include "app/shop/ShopIapPurchaseHandler.h"
#include "app/shop/ShopWindowVisualConfig.h"
#include "engine/assets/Documents.h"
#include "sdk/events/EventBus.h"
#include "sdk/extensions/Collections.h"
#include "sdk/iap/IapConfig.h"
#include "sdk/iap/IapService.h"
#include "sdk/logger/Logger.h"
#include "sdk/time/Events.h"
#include "sdk/time/StoredTime.h"

namespace app {

// The shop's categories are the code's own: content fills them, and a category that it names and the code lacks is
// told with them all.
RUN_AT_START(Names::NoteOwnedByTheCode(ShopCategoryKind::What, "the shop's categories"));
REGISTER_TYPE(ShopService);

/// The shop's rules look at the heroes' service by its path.
constexpr char HeroSelectionServicePath[] = "config/services/app/hero-selection";
OPENS_BY_PATH(HeroSelectionServicePath, HeroSelectionService);
// An open shop makes the day's categories and offers as it starts.
ASKS_AT_START(ShopService, CountService, AssetBoardService, LevelService);

namespace {

constexpr char Refresh[] = "refresh";

void Save(const ShopSaveData& record) { SaveService::Save(SafeSaveDataContext::Shop, Refresh, record); }

ShopSaveData GetOrCreateShopSaveData() {
  if (const auto stored = SaveService::TryLoad<ShopSaveData>(SafeSaveDataContext::Shop, Refresh)) return *stored;

  ShopSaveData record;
  record.lastRefresh = DateTimeSaveData(DateTime());  // No day yet.
  Save(record);
  return record;
}

// The store restores what was bought only for a product that it keeps: one that buys a hero, say, must be of that kind,
// or a hero bought is lost on the next start.
void RefuseConsumedKeeper(const std::string& offer, const std::string& productId, const Gainables* gainables) {
  if (!gainables) return;
  const auto& products = ConfigLoader::Load<IapConfig>().cachedProductCatalogItems;
  const auto product = std::ranges::find(products, productId, &ProductDefinition::id);
  if (product == products.end() || product->type != ProductType::Consumable) return;
  for (const auto& gainable : *gainables) {
    const std::string kept = gainable ? gainable->KeptForGood() : std::string();
    if (kept.empty()) continue;
    // A type left out is Consumable: the fault is then told at the product's id, where it is written.
    const bool isWritten = PlaceOfValue(&product->type);
    Assets::RefuseValue(
        isWritten ? static_cast<const void*>(&product->type) : &product->id, "type",
        fmt::format("the product \"{}\" is Consumable{}, yet the offer \"{}\" buys {} with it, which the player keeps "
                    "for good; such a product is NonConsumable, or a purchase is not restored on the next start",
                    productId, isWritten ? "" : ", as its type is not written", offer, kept));
  }
}

}  // namespace

// A locked shop listens to nothing. The store keeps the orders that nobody has confirmed, so an order paid for
// meanwhile is confirmed, and received, once the shop opens.
void ShopService::Initialize() {
  _shopCategoryDictionary.clear();
  if (!GetIsUnlocked()) return;

  _isListening = true;
  ShopIapPurchaseHandler::Init();
  CheckDayAndInitialize();

  EventBus<NewDayEvent>::Register({this, &ShopService::CheckDayAndInitialize});
  EventBus<LevelStateChangedEvent>::Register({this, &ShopService::CheckDayAndInitialize});
  EventBus<ShopPaymenFailedEvent>::Register({this, &ShopService::ShopToIdle});
}

void ShopService::OnInitialized() {
  BaseService::OnInitialized();
  _specialOffers.InitializeSpecialOffers(shopCategories);
  if (_isListening) IapService::ConfirmPendingOrders();
}

void ShopService::Dispose() {
  _specialOffers.DisposeSpecialOffers();
  if (!std::exchange(_isListening, false)) return;

  ShopIapPurchaseHandler::Dispose();
  _shopCategoryDictionary.clear();
  ShopToIdle();

  EventBus<NewDayEvent>::Deregister({this, &ShopService::CheckDayAndInitialize});
  EventBus<LevelStateChangedEvent>::Deregister({this, &ShopService::CheckDayAndInitialize});
  EventBus<ShopPaymenFailedEvent>::Deregister({this, &ShopService::ShopToIdle});
}

bool ShopService::GetIsUnlocked() const { return GetOrCreateShopSaveData().isUnlocked; }

void ShopService::UnlockShopRequest() {
  ShopSaveData record = GetOrCreateShopSaveData();
  if (record.isUnlocked) return;

  record.isUnlocked = true;
  Save(record);
  Initialize();
  IapService::ConfirmPendingOrders();
}

void ShopService::CheckDayAndInitialize() {
  if (!GetIsUnlocked()) return;

  _shopState = app::ShopState::RefreshShop;
  _shopCategoryDictionary.clear();
  ChangeDayIfDue();
  CreateAllOfferInstances();
  FillAssetBoard();
  ShopToIdle();

  EventBus<FinishedRefreshShop>::Raise();
  if (CanGrant()) ShopIapPurchaseHandler::GrantPaidProducts();
}

void ShopService::ChangeDayIfDue() {
  const DateTime today = CountService::Today();
  ShopSaveData record = GetOrCreateShopSaveData();
  if (!StoredTime::CountNewPeriod("Shop", record.lastRefresh.ParsedDateTime(), today, std::chrono::days{1})) return;

  for (ShopCategoryAsset* category : shopCategories) category->OnDayChanged(today);
  record.lastRefresh = DateTimeSaveData(today);
  Save(record);
}

void ShopService::CreateAllOfferInstances() {
  const auto* mainMode = _levelService->TryGetGameMode<LinearGameMode>(GameModeId::Main);
  if (!mainMode) return;

  for (ShopCategoryAsset* category : shopCategories) {
    if (category->MinLevel() <= mainMode->ProgressLevelIndex() && category->CreateOfferInstances()) {
      _shopCategoryDictionary[category->CategoryHashedKey()] = category;
    }
  }
}

void ShopService::FillAssetBoard() {
  std::vector<HashedKey> builtKeys;
  for (const auto& [key, category] : _shopCategoryDictionary) builtKeys.push_back(key);
  if (shopWindowVisualConfig) shopWindowVisualConfig->FillAssetBoard(builtKeys);
  _assetBoardService->RefreshAssetBoard();
}

void ShopService::PurchaseRequest(const PurchaseRequestData& data) {
  if (_shopState != app::ShopState::Idle) return;

  const OfferPtr offer = TryGetOfferInstance(data.Offer);
  if (!offer) return;
  if (!offer->IsOfferAvailable()) return ShopOfferInstance::PurchaseFailed();

  _shopState = app::ShopState::ProcessingPurchase;
  FindCategory(data.Offer.CategoryKey)->TryPayPrice(data);
}

void ShopService::GainItemRequest(const PurchaseRequestData& data) {
  if (IShopCategory* category = TryGetShopCategory(data.Offer)) {
    _countService->IncrementCount(data.Offer.CategoryKey);
    _countService->IncrementCount(data.Offer.OfferKey);
    _countService->IncrementCount(data.PriceKey);
    category->GainOffer(data.Offer.OfferKey);
    EventBus<GainedShopItemEvent>::Raise({data});
  }
  ShopToIdle();
}

void ShopService::AllowGrants(const Object& metaGame) {
  _metaGame = &metaGame;
  ShopIapPurchaseHandler::GrantPaidProducts();
}

IShopCategory* ShopService::FindCategory(const HashedKey& categoryKey) const {
  const auto found = _shopCategoryDictionary.find(categoryKey);
  return found != _shopCategoryDictionary.end() ? found->second : nullptr;
}

OfferPtr ShopService::FindOffer(const OfferRequestData& offer) const {
  const IShopCategory* category = FindCategory(offer.CategoryKey);
  return category ? category->FindOffer(offer.OfferKey) : nullptr;
}

IShopCategory* ShopService::TryGetShopCategory(const OfferRequestData& offer) const {
  IShopCategory* category = FindCategory(offer.CategoryKey);
  if (!category) Logger::LogError(this, "ShopCategory is null");
  return category;
}

OfferPtr ShopService::TryGetOfferInstance(const OfferRequestData& offer) const {
  return TryGetShopCategory(offer) ? FindOffer(offer) : nullptr;
}

bool ShopService::SellsProduct(std::string_view productId) const {
  const auto isProduct = [&](const auto& price) {
    return price->PriceType() == PriceType::IAP && price->KeyName() == productId;
  };
  return std::ranges::any_of(shopCategories, [&](const ShopCategoryAsset* category) {
    return std::ranges::any_of(category->Listings(),
                               [&](const auto& listing) { return std::ranges::any_of(listing.prices, isProduct); });
  });
}

const DirectPurchaseCategory* ShopService::AlsoListing(const ShopOfferInstruction& offer,
                                                       const ShopCategoryAsset& category) const {
  for (const ShopCategoryAsset* other : shopCategories) {
    const auto* direct = dynamic_cast<const DirectPurchaseCategory*>(other);
    if (direct && other != &category && Contains(direct->Instructions(), &offer)) return direct;
  }
  return nullptr;
}

namespace {

/// An offer that gives a thing with a name of its own, a hero or a chest, is titled with that name: another's, copied
/// from the neighbouring offer, shows two cards of one name. Where the offer's own name says the titled one better,
/// what it gives is the slip, which the rules of its id tell.
void RefuseOthersName(const ShopOfferInstruction& offer, std::string_view what, const std::string& given,
                      const LocalizedString& name,
                      const std::vector<std::pair<std::string, const LocalizedString*>>& names) {
  const LocalizedString& title = offer.Terms().title;
  const auto isTitle = [&](const LocalizedString& other) {
    return other.Table() == title.Table() && other.Key() == title.Key();
  };
  if (title.IsEmpty() || isTitle(name)) return;
  const auto named = std::ranges::find_if(names, [&](const auto& entry) { return isTitle(*entry.second); });
  if (named == names.end() || HowWellNameSays(offer.Name(), given) < HowWellNameSays(offer.Name(), named->first)) {
    return;
  }
  Assets::RefuseValue(
      &title, "title",
      fmt::format("{}/{} is the name of the {} \"{}\", while the offer gives the {} \"{}\"; its title "
                  "is that {}'s name, {}/{}",
                  title.Table(), title.Key(), what, named->first, what, given, what, name.Table(), name.Key()));
}

}  // namespace

void ShopService::Check() const {
  // A hero is sold by one offer, named after it, and only one that must be unlocked: a free one would show no price.
  const auto& heroSelection = Assets::Load<HeroSelectionService>(HeroSelectionServicePath);
  std::vector<std::tuple<const ShopOfferInstruction*, const HeroGainable*, std::string>> sales;
  bool sellsHeroes = false;
  for (const ShopCategoryAsset* category : shopCategories) {
    const auto* heroes = dynamic_cast<const DirectPurchaseCategory*>(category);
    if (!heroes || heroes->Id() != IdContainer::Shop::Category::Heroes) continue;
    sellsHeroes = true;
    for (const ShopOfferInstruction* offer : heroes->Instructions()) {
      for (const auto& gainable : offer ? offer->Terms().shopGainables : Gainables()) {
        const auto* hero = dynamic_cast<const HeroGainable*>(gainable.get());
        if (!hero) continue;
        Names::GiveOnce(HeroOfferKind::What, hero->HeroSelectionId(), &hero->HeroSelectionId(),
                        Assets::OriginOf(*offer), offer->Name());
        sales.emplace_back(offer, hero, heroes->Id());
      }
    }
  }
  for (const auto& [offer, hero, category] : sales) {
    const HeroSelectionConfig* sold =
        FindBy(heroSelection.AllAllHeroSelectionConfigs(), &HeroSelectionConfig::UnitId, hero->HeroSelectionId());
    // Two heroes of one unit id leave unsure which one the offer sells: the rules of that id tell the slip.
    const bool isShared = std::ranges::count_if(heroSelection.AllAllHeroSelectionConfigs(), [&](const auto* config) {
                            return config && config->UnitId() == hero->HeroSelectionId();
                          }) > 1;
    // An offer that sells no hero, told at its id, leaves the hero that its name says without an offer: that follows
    // from the same slip.
    if (!sold) Names::NoteMisgiven(HeroOfferKind::What, offer->Name(), hero->HeroSelectionId());
    if (!sold || isShared) continue;
    std::vector<std::pair<std::string, const LocalizedString*>> names;
    for (const HeroSelectionConfig* config : heroSelection.AllAllHeroSelectionConfigs()) {
      if (config) names.emplace_back(config->UnitId(), &config->Title());
    }
    RefuseOthersName(*offer, "hero", hero->HeroSelectionId(), sold->Title(), names);
    if (sold->NeedsUnlocking()) continue;
    // Where a hero that must be unlocked is sold by no offer, and the offer's name says it, the offer was given the
    // free one's id in place of its own.
    for (const HeroSelectionConfig* unsold : heroSelection.AllAllHeroSelectionConfigs()) {
      const std::string id = unsold->UnitId();
      if (!unsold->NeedsUnlocking() ||
          std::ranges::any_of(sales, [&](const auto& sale) { return std::get<1>(sale)->HeroSelectionId() == id; })) {
        continue;
      }
      if (HowWellNameSays(offer->Name(), id) <= HowWellNameSays(offer->Name(), hero->HeroSelectionId())) continue;
      Names::NoteMisgiven(HeroOfferKind::What, offer->Name(), hero->HeroSelectionId());
      Assets::RefuseValue(&hero->HeroSelectionId(), "heroSelectionId",
                          fmt::format("the hero \"{}\" is free ({}: needsUnlocking), so its offer would show no "
                                      "price; no offer sells \"{}\", which must be unlocked",
                                      hero->HeroSelectionId(), Assets::OriginOf(*sold), id));
    }
    Assets::RefuseValue(&sold->NeedsUnlockingField(), "needsUnlocking",
                        fmt::format("false, yet {} sells the hero \"{}\" in the shop's \"{}\"; a hero for sale "
                                    "needs unlocking, or it is free and its offer shows no price",
                                    Assets::OriginOf(*offer), hero->HeroSelectionId(), category));
  }

  // The hero that every player starts with, where it must be unlocked and no offer sells nor names it, stays locked
  // for good: told at its needsUnlocking. Another one's lack of an offer is the names' check's, which tells where its
  // id went; so is that of a shop without the category.
  for (const HeroSelectionConfig* hero : heroSelection.AllAllHeroSelectionConfigs()) {
    if (!sellsHeroes || !hero || !hero->NeedsUnlocking() || hero != heroSelection.DefaultHero()) continue;
    const std::string id = hero->UnitId();
    if (std::ranges::any_of(sales, [&](const auto& sale) {
          const auto& [offer, given, category] = sale;
          return given->HeroSelectionId() == id ||
                 HowWellNameSays(offer->Name(), id) > HowWellNameSays(offer->Name(), given->HeroSelectionId());
        })) {
      continue;
    }
    // Told here, and not again as a hero offer that nothing gives.
    Names::NoteMisgiven(HeroOfferKind::What, id, "");
    const std::string own = fmt::format("{}: needsUnlocking", Assets::OriginOf(*hero));
    const JsonPlace* place = PlaceOfValue(&hero->NeedsUnlockingField());
    const std::string written = place ? Documents::Describe(*place) : own;
    const std::string from = written == own ? "" : fmt::format(", which it takes from {}", written);
    const std::string starts =
        fmt::format("; it is the hero every player starts with ({}: defaultHero)", Assets::OriginOf(heroSelection));
    throw LocatedError(own, fmt::format("true{}, but no offer of the shop's \"{}\" sells the hero \"{}\", so it is "
                                        "locked for good{}; a hero that no offer sells needs no unlocking",
                                        from, IdContainer::Shop::Category::Heroes, id, starts));
  }

  std::vector<std::pair<std::string, const LocalizedString*>> chestNames;
  for (const ChestService* chests : Assets::LoadAll<ChestService>("config/services/metagame")) {
    for (const auto& chest : chests->ChestConfigs()) {
      if (chest) chestNames.emplace_back(chest->Id(), &chest->LocalizedName());
    }
  }
  for (const ShopCategoryAsset* category : shopCategories) {
    const auto* direct = dynamic_cast<const DirectPurchaseCategory*>(category);
    if (!direct) continue;
    for (const ShopOfferInstruction* offer : direct->Instructions()) {
      for (const auto& gainable : offer ? offer->Terms().shopGainables : Gainables()) {
        const auto* chest = dynamic_cast<const Chest*>(gainable.get());
        const auto given =
            chest ? std::ranges::find(chestNames, chest->ChestId(), &decltype(chestNames)::value_type::first)
                  : chestNames.end();
        if (given != chestNames.end()) RefuseOthersName(*offer, "chest", given->first, *given->second, chestNames);
      }
    }
  }

  // An offer listed in two categories is the slip of the one whose name says it less, or else the later, where that
  // lists it: what a category's view then lacks for it follows from that.
  for (std::size_t index = 0; index < shopCategories.size(); ++index) {
    const auto* direct = dynamic_cast<const DirectPurchaseCategory*>(shopCategories[index]);
    if (!direct) continue;
    for (const ShopOfferInstruction* const& offer : direct->Instructions()) {
      const DirectPurchaseCategory* other = offer ? AlsoListing(*offer, *direct) : nullptr;
      if (!other) continue;
      const int says = HowWellNameSays(direct->Name(), offer->Name());
      const int otherSays = HowWellNameSays(other->Name(), offer->Name());
      const auto otherIndex =
          std::ranges::find(shopCategories, static_cast<const ShopCategoryAsset*>(other)) - shopCategories.begin();
      const bool isLater = std::cmp_greater(index, otherIndex);
      if (says > otherSays || (says == otherSays && !isLater)) continue;
      const JsonPlace* listed = PlaceOfValue(&*std::ranges::find(other->Instructions(), offer));
      Assets::RefuseValue(&offer, fmt::format("the offer {} is sold in the category {} too, at {}; an offer is sold in "
                                              "one category",
                                              offer->Name(), other->Name(),
                                              listed ? Documents::Describe(*listed) : Assets::OriginOf(*other)));
    }
  }

  // Categories, offers and prices are counted in one space of keys, and only wallet prices may share theirs. A name
  // used again is the later user's slip, unless the earlier one's own name says it less, as an offer whose name was
  // copied from another's: told where the slip writes the name when that is known (a store product that two offers are
  // sold under, at the second offer's iapId), naming the other user.
  struct Claim {
    std::string user;
    const JsonPlace* place = nullptr;
    /// Where to find the user, unless its description says.
    std::string where;
    /// What the user is called itself, which may say the name that it claims, or nothing.
    std::string ownName;
  };
  std::map<HashedKey, Claim> keys;
  const auto claim = [&](const std::string& name, const std::string& user, const ShopCategoryAsset& category,
                         const JsonPlace* place = nullptr, const std::string& ownName = {}) {
    if (name.find_first_of(",|") != std::string::npos) throw ContentError(fmt::format("\"{}\" holds , or |", name));
    const std::string where = ownName.empty() ? (place ? Documents::Describe(*place) : category.Path()) : "";
    Claim later{user, place, where, ownName};
    const auto [found, isNew] = keys.emplace(name, later);
    if (isNew) return;
    Claim earlier = found->second;
    const bool isEarlierCopy = !earlier.ownName.empty() && !ownName.empty() &&
                               HowWellNameSays(earlier.ownName, name) < HowWellNameSays(ownName, name);
    const Claim& culprit = isEarlierCopy ? earlier : later;
    const Claim& other = isEarlierCopy ? later : earlier;
    const std::string message = fmt::format(
        "{} has the name \"{}\", which {} has too{}; the shop counts each category, offer and price "
        "by a name of its own",
        culprit.user, name, other.user, other.where.empty() ? "" : ", at " + other.where);
    if (culprit.place) throw LocatedError(Documents::Describe(*culprit.place), message);
    throw ContentError(message);
  };
  const auto placeOf = [](const void* at) { return at ? PlaceOfValue(at) : nullptr; };

  const std::vector<std::string> products = IapService::GetCatalogIds();
  std::set<std::string> walletPrices;
  for (const ShopCategoryAsset* category : shopCategories) {
    claim(category->Id(), "the category " + category->Path(), *category, placeOf(&category->Id()));
    const std::vector<ShopCategoryAsset::Listing> listings = category->Listings();
    for (std::size_t index = 0; index < listings.size(); ++index) {
      const ShopCategoryAsset::Listing& listing = listings[index];
      const auto& [name, prices, gainables, offer, nameField] = listing;
      // An offer's asset is known by its path, which may say its name, and its name may be written in it. One that the
      // category writes in place is known by its place there, where its name is told, so that the later of two is
      // the one to rename.
      if (offer) {
        claim(name, "the offer " + offer->Path(), *category, Assets::PlaceOfName(*offer), offer->Path());
      } else {
        claim(name, fmt::format("the offer {} of the category {}", index, category->Path()), *category,
              placeOf(nameField));
      }
      for (const auto& price : prices) {
        const std::string priceName = price->KeyName();
        if (price->PriceType() != PriceType::WalletCurrency || walletPrices.insert(priceName).second) {
          const auto* iap = dynamic_cast<const IAPPrice*>(price.get());
          claim(priceName, fmt::format("the price of the offer \"{}\"", name), *category,
                placeOf(iap ? &iap->IapId() : nullptr));
        }
        if (price->PriceType() == PriceType::IAP) RefuseConsumedKeeper(name, priceName, listing.gainables);
        if (price->PriceType() == PriceType::IAP && !Contains(products, priceName)) {
          const std::vector<std::string> nearest = Nearest(priceName, products);
          Assets::RefuseValue(&dynamic_cast<const IAPPrice&>(*price).IapId(),
                              fmt::format("the offer \"{}\" has the iapId \"{}\", which {}.json does not list{}{}",
                                          name, priceName, ConfigLoader::Load<IapConfig>().Path(),
                                          nearest.empty() ? "" : "; the nearest are: ", fmt::join(nearest, ", ")));
        }
      }
    }
  }

  // The shop window shows a category only where its list has a view of it, and the code asks for each category by its
  // id (a locked hero's card for the heroes' offers, an objective for a purchase in one): a category left out of the
  // list has no section, and its offers are never shown in the shop. The special offers show on the map instead.
  if (!shopWindowVisualConfig) return;
  for (const ShopCategoryAsset* category : shopCategories) {
    if (!category || dynamic_cast<const SpecialOfferCategory*>(category)) continue;
    const auto& views = shopWindowVisualConfig->CategoryVisualConfigs();
    if (std::ranges::any_of(
            views, [&](const CategoryVisualConfig* view) { return view && &view->ShopCategory() == category; })) {
      continue;
    }
    std::vector<std::string> offers;
    for (const ShopCategoryAsset::Listing& listing : category->Listings()) offers.push_back(listing.name);
    shopWindowVisualConfig->RefuseCategories(fmt::format(
        "the shop's category {} (\"{}\") has no view here, so the shop window has no section for it{}{}; every "
        "category of the shop but the special offers is shown in the shop window",
        category->Path(), category->Id(), offers.empty() ? ", which the code asks for by its id" : " and never shows ",
        offers.empty() ? "" : fmt::format("its offers {}", fmt::join(offers, ", "))));
  }
}

}  // namespace app
