/*
 * Plays the part of an app store without charging: prices come from the config, the answer from a
 * sheet or a preset, and the orders from a saved ledger. Sell writes a paid order to the ledger as
 * pending and announces it; ConfirmPurchase takes it out, keeps it as owned if it holds anything
 * but consumables, and announces that. An order left unconfirmed is delivered by the next
 * FetchPurchases. Content checks refuse a missing price and a sheet that the player could not use.
 */
#include "sdk/iap/LocalStore.h"

#include "engine/assets/Documents.h"
#include "engine/core/Names.h"
#include "engine/scene/TreeLoader.h"
#include "engine/text/Text.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Controls.h"
#include "sdk/iap/IapConfig.h"
#include "sdk/save/SaveService.h"
#include "sdk/windows/SdkWindows.h"

namespace sdk {
namespace {

/// The store's own books.
struct Ledger : IEncryptedSaveData {
  // Read anew for each operation instead of being kept in the store, so that each sees what the
  // one before it saved.
  static Ledger Load() { return SaveService::LoadOrCreate<Ledger>("LocalStore", "Ledger"); }
  void Save() const { SaveService::Save("LocalStore", "Ledger", *this); }

  std::vector<Order> pending;
  std::vector<Order> owned;
  // Goes up with each paid order and is saved with it, so transaction ids are not reused: from 0,
  // the first order is "local-1" and the next "local-2".
  int orderCount = 0;

  FIELDS(pending, owned, orderCount)
};

bool Lists(const std::vector<Order>& orders, const std::string& productId) {
  return std::ranges::any_of(orders,
                             [&](const Order& order) { return std::ranges::count(order.productIds, productId); });
}

// FetchProducts silently leaves out a product without a price, so the gap is refused here, in the
// content. For another kind of store the cast gives null and the check passes.
void CheckEveryProductHasAPrice() {
  const IapConfig& config = ConfigLoader::Load<IapConfig>();
  const auto* store = dynamic_cast<const LocalStore*>(config.store.get());
  for (const ProductDefinition& item : config.cachedProductCatalogItems) {
    if (store && !store->prices.contains(item.id)) {
      throw LocatedError(
          fmt::format("{}.json: store.prices: there is no price for the product \"{}\"", config.Path(), item.id));
    }
  }
}

}  // namespace

/// Where the test store asks the player to confirm a purchase.
class PurchaseSheet final : public Component {
 public:
  /// True for "buy".
  Task<bool> Ask(const std::string& title, const Product& product) {
    productText->SetText(title);
    priceText->SetText(product.localizedPrice + " " + product.isoCurrencyCode);
    buyButton->OnClick().Add({this, [this] { _answer.Complete(true); }});
    cancelButton->OnClick().Add({this, [this] { _answer.Complete(false); }});
    return _answer.GetTask();
  }

 private:
  Ref<Text> productText;
  Ref<Text> priceText;
  Ref<Button> buyButton;
  Ref<Button> cancelButton;
  TaskSource<bool> _answer;

  FIELDS(Required(productText), Required(priceText), Required(buyButton), Required(cancelButton))
};

REGISTER_TYPE(LocalStore, PurchaseSheet);
REGISTER_CONTENT_CHECK(CheckEveryProductHasAPrice);

const GameObject* LocalStore::SheetObject() const { return sheet ? &sheet->GetGameObject() : nullptr; }

namespace {

/// The busy window is up while the store asks, over every scene: a sheet that sorts beneath it would lie under its
/// cover, which takes the taps meant for the sheet's buttons. It is refused at the sheet's sorting order.
void CheckThePurchaseSheetLiesOverTheBusyWindow() {
  const auto* store = dynamic_cast<const LocalStore*>(ConfigLoader::Load<IapConfig>().store.get());
  const GameObject* sheet = store ? store->SheetObject() : nullptr;
  const Canvas* sheetCanvas = sheet ? SortingCanvas(sheet->GetTransform()) : nullptr;
  if (!sheetCanvas || sheetCanvas->Mode() == CanvasMode::World) return;
  for (const std::string& path : Assets::List("scenes")) {
    std::vector<const Transform*> objects{&Assets::Load<GameObject>(path).GetTransform()};
    // Walks the whole tree breadth first, by index, because push_back may move the vector's
    // storage and would then break an iterator.
    for (std::size_t i = 0; i < objects.size(); ++i) {
      for (const Transform* child : objects[i]->Children()) objects.push_back(child);
      if (!objects[i]->GetComponent<SdkBusyWindow>()) continue;
      const Canvas* busyCanvas = SortingCanvas(*objects[i]);
      // With the busy window at 100, a sheet at 90 is refused and one at 110 passes.
      if (!busyCanvas || busyCanvas->SortingOrder() <= sheetCanvas->SortingOrder()) continue;
      throw LocatedError(WhereSortingOrderIs(*sheetCanvas),
                         fmt::format("{} puts the purchase sheet beneath the busy window {} of {} (sorting order "
                                     "{}), which is up while the sheet asks and would take its taps; the sheet "
                                     "must sort above it",
                                     sheetCanvas->SortingOrder(), objects[i]->GetGameObject().Path(), path,
                                     busyCanvas->SortingOrder()));
    }
  }
}

/// The sheet is shown as it is made. A fading window on it, as one that the sheet's template took through an "extends"
/// of another kind, starts hidden and takes no input, and nothing shows it there: the player would see no product and
/// could not answer. It is refused at that "extends", or where the window is written.
void CheckThePurchaseSheetHoldsNoFadingWindow() {
  const auto* store = dynamic_cast<const LocalStore*>(ConfigLoader::Load<IapConfig>().store.get());
  const GameObject* sheet = store ? store->SheetObject() : nullptr;
  const auto windows =
      sheet ? sheet->GetComponentsInChildren<FadingWindow>(/*includeInactive=*/true) : std::vector<FadingWindow*>{};
  if (windows.empty()) return;
  const FadingWindow& window = *windows.front();
  const std::string need = fmt::format(
      "it then brings a {} onto the purchase sheet, at {}: that starts hidden and nothing shows it there, so the "
      "sheet's product, price and buttons would be faded out",
      TypeName(typeid(window)), window.GetGameObject().Path());
  // Comes first so that an "extends" that brought the window in gets the blame; otherwise the
  // error below names the window's own place.
  TreeLoader::ThrowIfMadeOfAnotherKind(
      *sheet, [](GameObject& built) { return built.GetComponentsInChildren<FadingWindow>(true).empty(); }, need);
  const JsonPlace* written = TreeLoader::WhereComponentWritten(window);
  throw LocatedError(written ? Documents::Describe(*written) : Assets::WhereWritten(window.GetGameObject()),
                     fmt::format("a {} starts hidden, and nothing shows it on the purchase sheet, which is shown as "
                                 "it is made: the sheet's product, price and buttons would be faded out",
                                 TypeName(typeid(window))));
}

}  // namespace

REGISTER_CONTENT_CHECK(CheckThePurchaseSheetLiesOverTheBusyWindow);
REGISTER_CONTENT_CHECK(CheckThePurchaseSheetHoldsNoFadingWindow);

Task<> LocalStore::Connect() {
  co_await Tasks::NextFrame();
  // StoreSession::Connect catches this, logs it and ends the opening as failed.
  if (outage == Outage::Connection) throw std::runtime_error("The test store is closed");
}

void LocalStore::FetchProducts(std::vector<ProductDefinition> definitions) {
  // No signal is raised, so the session has to end on its own timeout.
  if (outage == Outage::Silence) return;
  if (outage == Outage::Products) return productsFetchFailed("The test store's catalogue is unavailable");

  _products.clear();
  for (const ProductDefinition& definition : definitions) {
    const auto price = prices.find(definition.id);
    if (price != prices.end()) _products.push_back({definition, price->second, currencyCode});
  }
  productsFetched(_products);
}

void LocalStore::FetchPurchases() {
  if (outage == Outage::Purchases) return purchasesFetchFailed("The test store's orders are unavailable");

  // A local copy, because a handler may confirm an order during the loop, and ConfirmPurchase
  // edits and saves a ledger of its own.
  const Ledger ledger = Ledger::Load();
  for (const Order& order : ledger.pending) purchasePending(order);
  purchasesFetched(ledger.owned, ledger.pending);
}

// Takes the product by value: the coroutine outlives the call that started it, and a reference
// could go stale while the player decides.
Task<> LocalStore::Sell(Product product) {
  const std::string& id = product.definition.id;
  Order order{.productIds = {id}};
  if (_isSelling || Lists(Ledger::Load().pending, id)) {
    co_return purchaseFailed(order, PurchaseFailureReason::ExistingPurchasePending);
  }
  // Sell's orders hold one product and consumables are not kept as owned, so a consumable can be
  // bought again once its order is confirmed.
  if (Lists(Ledger::Load().owned, id)) co_return purchaseFailed(order, PurchaseFailureReason::DuplicateTransaction);

  _isSelling = true;
  const Answer given = co_await AskPlayer(product);
  _isSelling = false;
  if (given == Answer::Cancel) co_return purchaseFailed(order, PurchaseFailureReason::UserCancelled);
  if (given == Answer::Decline) co_return purchaseFailed(order, PurchaseFailureReason::PaymentDeclined);

  // Loaded again, since other orders may have been confirmed while the player was deciding; saving
  // an older copy would bring them back as pending.
  Ledger ledger = Ledger::Load();
  order.transactionId = fmt::format("local-{}", ++ledger.orderCount);
  ledger.pending.push_back(order);
  // Saved before the delay, so if the game closes during it, the next run's FetchPurchases finds
  // the order. A deferred order depends on this too, as this run announces only the deferral.
  ledger.Save();

  co_await Tasks::DelayUnscaled(processingSeconds);
  (given == Answer::Defer ? purchaseDeferred : purchasePending)(order);
}

Task<LocalStore::Answer> LocalStore::AskPlayer(Product product) {
  if (answer != Answer::Ask) {
    // Waits a frame so that a preset answer, like the player's, arrives after the call has
    // returned.
    co_await Tasks::NextFrame();
    co_return answer;
  }

  const auto titled = titles.find(product.definition.id);
  const std::string title = titled != titles.end() ? titled->second.Resolve() : product.definition.id;

  GameObject& shown = Instantiate(sheet->GetGameObject());
  // Sell waits for this sheet with _isSelling set; a sheet lost in a scene change would never
  // answer, and later sales would be refused.
  Scenes::KeepAcrossScenes(shown);
  const bool buys = co_await shown.GetComponent<PurchaseSheet>()->Ask(title, product);
  DestroyNow(&shown);
  co_return buys ? Answer::Confirm : Answer::Cancel;
}

void LocalStore::ConfirmPurchase(const Order& order) {
  Ledger ledger = Ledger::Load();
  const auto isThisOrder = [&](const Order& other) { return other.transactionId == order.transactionId; };
  // An order that is not pending ends here without a signal, so confirming one twice grants it
  // once.
  if (std::erase_if(ledger.pending, isThisOrder) == 0) return;

  const auto isKept = [this](const std::string& id) { return IsKeptOnceBought(id); };
  if (std::ranges::any_of(order.productIds, isKept)) ledger.owned.push_back(order);

  // In one frame, so that the closed order and what the game grants for it reach the disk together.
  ledger.Save();
  purchaseConfirmed(order);
}

// Goes by the types in the last product fetch: non-consumables and subscriptions are kept, and an
// id that was not fetched counts as not kept.
bool LocalStore::IsKeptOnceBought(const std::string& productId) const {
  return std::ranges::any_of(_products, [&](const Product& product) {
    return product.definition.id == productId && product.definition.type != ProductType::Consumable;
  });
}

}  // namespace sdk
