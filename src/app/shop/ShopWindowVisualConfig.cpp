#include "app/shop/ShopWindowVisualConfig.h"

#include "app/asset_board/AssetBoardService.h"
#include "app/gainables/GainableExtensions.h"
#include "app/gainables/Gainables.h"
#include "app/ids/Names.h"
#include "app/items/ItemService.h"
#include "app/shop/ShopCategory.h"
#include "app/shop/ShopOffer.h"
#include "app/shop/ShopService.h"
#include "app/wallet/WalletExtensions.h"
#include "app/wallet/WalletService.h"
#include "metagame/shop/CategoryControllers.h"
#include "metagame/shop/GainableControllers.h"
#include "metagame/shop/OfferControllers.h"
#include "sdk/extensions/Collections.h"

namespace app {

REGISTER_TYPE(CategoryVisualConfig, ShopWindowVisualConfig);

/// A category's rules look at the asset board service by its path.
constexpr char AssetBoardServicePath[] = "config/services/app/asset-board";
OPENS_BY_PATH(AssetBoardServicePath, AssetBoardService);
// An open shop fills the board with the looks of its offers as it starts.
ASKS_AT_START(ShopService, ItemService, WalletService);

namespace {

void AddNames(const IGainable& gainable, const LocalizedString& name, AssetBoardData& board) {
  board.AddEntry({GainableExtensions::LocalizedAmount(gainable), name});
  board.AddEntry({GainableExtensions::LocalizedTitleKey(gainable), name});
}

void AddCurrency(const Currency& gainable, AssetBoardData& board) {
  const BaseCurrency* currency = WalletExtensions::TryGetCurrency(gainable.WalletId());
  if (!currency) return;

  board.AddEntry({GainableExtensions::IconImageKey(gainable), currency->Icon()});
  board.AddEntry({GainableExtensions::BackgroundImageKey(gainable), currency->Background()});
  AddNames(gainable, currency->CurrencyName(), board);
}

void AddItem(const Item& gainable, AssetBoardData& board) {
  const AppServiceField<ItemService> items;
  if (const ItemTypeConfig* type = items->TryGetItemConfigById(gainable.ItemTypeId())) {
    board.AddEntry({GainableExtensions::IconImageKey(gainable), type->Icon()});
    AddNames(gainable, type->Title(), board);
  }
  if (const RarityStyleConfig* style = items->TryGetRarityStyleConfig(gainable.Rarity())) {
    board.AddEntry({GainableExtensions::BackgroundImageKey(gainable), style->SlotIcon()});
  }
}

/// Whether the currency, chest or item type that a gainable names is there. One that is not is refused where it is
/// written, and its pictures' keys, made of it, ask for nothing.
bool NamesWhatIsThere(const IGainable& gainable) {
  const auto isKnown = [](const std::string& id, const std::vector<std::string>& known) {
    return std::ranges::find(known, id) != known.end();
  };
  if (const auto* currency = dynamic_cast<const Currency*>(&gainable)) {
    return isKnown(currency->WalletId(), CurrencyKind::Known());
  }
  if (const auto* chest = dynamic_cast<const Chest*>(&gainable)) return isKnown(chest->ChestId(), ChestKind::Known());
  if (const auto* item = dynamic_cast<const Item*>(&gainable))
    return isKnown(item->ItemTypeId(), ItemTypeKind::Known());
  return true;
}

}  // namespace

void AssetBoardHelper::AddAssetBoard(const IGainable& gainable, AssetBoardData& board) {
  if (const auto* currency = dynamic_cast<const Currency*>(&gainable)) AddCurrency(*currency, board);
  if (const auto* item = dynamic_cast<const Item*>(&gainable)) AddItem(*item, board);
}

HashedKey CategoryVisualConfig::Key() const { return shopCategory->CategoryHashedKey(); }

void CategoryVisualConfig::FillAssetBoard(bool isDebug) const {
  if (!assetBoard || (isManual && !isDebug)) return;

  assetBoard->ClearEntries();
  for (const OfferPtr& offer : shopCategory->OfferInstances()) {
    for (const auto& gainable : offer->ShopGainables()) AssetBoardHelper::AddAssetBoard(*gainable, *assetBoard);
  }
}

void CategoryVisualConfig::RefuseTemplate(const std::string& message) const {
  Assets::RefuseValue(&categoryTemplate, "categoryTemplate", message);
}

void CategoryVisualConfig::DebugFillAssetBoard() const {
  shopCategory->CreateOfferInstances();
  FillAssetBoard(/*isDebug=*/true);
}

void CategoryVisualConfig::OnLoaded() {
  if (!shopCategory || !categoryTemplate) throw ContentError("a category's view needs a shopCategory and a template");
}

void CategoryVisualConfig::Check() const {
  const auto& service = Assets::Load<AssetBoardService>(AssetBoardServicePath);
  if (assetBoard && !Contains(service.AssetBoardDatas(), assetBoard)) {
    throw ContentError("the asset board service does not list its assetBoard");
  }

  // The shop fills no manual board, so each picture that the category's offers show must be on it. A picture that no
  // board gives is a name that names nothing, blamed where the offer or the board's key was written; one that another
  // board gives is this board's.
  CheckDrawnOffersHaveBoard();
  const auto* direct = dynamic_cast<const DirectPurchaseCategory*>(shopCategory);
  if (!assetBoard || !isManual || !direct) return;
  std::vector<std::string> keys;
  for (const AssetBoardEntryData& entry : assetBoard->Entries()) keys.push_back(entry.keyName);
  const std::vector<std::string> given = BoardKeyKind::Known();
  std::string fault;
  // An offer that another category sells too is refused there, by the shop, and is no picture's fault.
  const std::vector<ShopService*> shops = Assets::LoadAll<ShopService>("config/services/app");
  for (const ShopOfferInstruction* offer : direct->Instructions()) {
    if (std::ranges::any_of(shops, [&](const ShopService* shop) { return shop->AlsoListing(*offer, *direct); }))
      continue;
    for (const auto& authored : offer->Terms().shopGainables) {
      const auto gainable = authored->Create(HashedKey(offer->Name()));
      if (!NamesWhatIsThere(*gainable)) continue;
      for (const std::string& key :
           {GainableExtensions::IconImageKey(*gainable), GainableExtensions::BackgroundImageKey(*gainable)}) {
        if (key.empty() || key == "Foreground_") continue;
        Names::Note(BoardKeyKind::What, &BoardKeyKind::Known, key, Assets::WhereWritten(*authored));
        if (!fault.empty() || std::ranges::find(keys, key) != keys.end() ||
            std::ranges::find(given, key) == given.end()) {
          continue;
        }
        const std::vector<std::string> nearest = Nearest(key, keys);
        fault = fmt::format("assetBoard: {} has no picture \"{}\" for the offer {}{}{}", assetBoard->Path(), key,
                            offer->Name(), nearest.empty() ? "" : "; the nearest are: ", fmt::join(nearest, ", "));
      }
    }
  }
  if (!fault.empty()) throw ContentError(fault);
}

// The pictures of an offer that the shop draws anew, as a daily item, are known only as it draws it, and only the
// shop's fill puts them on the board: cards that take their pictures from the board show them blank where the category
// names no board, or where its board is manual and holds none.
void CategoryVisualConfig::CheckDrawnOffersHaveBoard() const {
  if (assetBoard && (!isManual || !assetBoard->Entries().empty())) return;
  const metagame::OfferController* card = categoryTemplate ? categoryTemplate->OfferTemplate().Get() : nullptr;
  if (!card || std::ranges::none_of(card->GainableViews(), [](const auto& view) {
        return dynamic_cast<const metagame::GainableController*>(view.Get()) != nullptr;
      })) {
    return;
  }
  std::vector<std::string> drawn;
  for (const ShopCategoryAsset::Listing& listing : shopCategory->Listings()) {
    if (!listing.gainables) drawn.push_back(listing.name);
  }
  if (drawn.empty()) return;
  const std::string lack =
      fmt::format("the cards of {} would show no picture nor background for what its offers {} draw",
                  shopCategory->Path(), fmt::join(drawn, ", "));
  if (assetBoard) {
    Assets::RefuseValue(&isManual, "isManual",
                        fmt::format("{} is written by hand and holds no pictures, so {}; only the shop puts the "
                                    "pictures of drawn offers on a board, one that is not isManual",
                                    assetBoard->Path(), lack));
  }
  throw ContentError(
      fmt::format("no assetBoard, so {}; a category whose cards take their pictures from the board "
                  "names a board that the shop fills",
                  lack));
}

void CategoryVisualConfig::CheckFilledBoard(const std::vector<const CategoryVisualConfig*>& window) const {
  if (!assetBoard || isManual) return;
  for (const CategoryVisualConfig* other : window) {
    if (other == this || other->assetBoard != assetBoard) continue;
    Assets::RefuseValue(&assetBoard, "assetBoard",
                        fmt::format("{} is the board of {} too, which the shop empties as it fills it for {}, leaving "
                                    "the cards of {} without a picture; a board that the shop fills is one category's "
                                    "alone",
                                    assetBoard->Path(), other->shopCategory->Path(), shopCategory->Path(),
                                    other->shopCategory->Path()));
  }
  if (assetBoard->Entries().empty()) return;
  std::vector<std::string> keys;
  for (const AssetBoardEntryData& entry : assetBoard->Entries()) keys.push_back(entry.keyName);
  Assets::RefuseValue(&assetBoard, "assetBoard",
                      fmt::format("{} holds pictures written by hand ({}), which the shop empties as it fills the "
                                  "board for {}, leaving its cards without them; a board written by hand is isManual",
                                  assetBoard->Path(), fmt::join(keys, ", "), shopCategory->Path()));
}

void ShopWindowVisualConfig::Check() const {
  for (const CategoryVisualConfig* config : categoryVisualConfigs) config->CheckFilledBoard(categoryVisualConfigs);
}

void ShopWindowVisualConfig::FillAssetBoard(const std::vector<HashedKey>& initializedCategories) const {
  for (const CategoryVisualConfig* config : categoryVisualConfigs) {
    if (initializedCategories.empty() || Contains(initializedCategories, config->Key())) {
      config->FillAssetBoard(/*isDebug=*/false);
    }
  }
}

void ShopWindowVisualConfig::RefuseCategories(const std::string& message) const {
  Assets::RefuseValue(&categoryVisualConfigs, "categoryVisualConfigs", message);
}

}  // namespace app
