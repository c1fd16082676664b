/*
 * Runs one session with the configured store and turns its signals into bus events, analytics, a
 * failure message and the busy window. Initialize connects, then asks for the products and, once
 * they are listed, for the purchases; the session is open when those arrive. A purchase comes back
 * from the store as a pending order, is confirmed here, and is granted by the success event once
 * the store reports the confirmation. Orders that arrive before the game listens are held until
 * ConfirmPendingOrders.
 */
#include "sdk/iap/IapService.h"

#include <optional>

#include "sdk/extensions/Collections.h"
#include "sdk/iap/IapConfig.h"
#include "sdk/iap/IapTracking.h"
#include "sdk/logger/Logger.h"
#include "sdk/windows/MessageFloater.h"
#include "sdk/windows/SdkWindows.h"

namespace sdk {

REGISTER_TYPE(IapConfig);

// Products are found by id and the first match wins, so a second one with the same id could never
// be reached.
void IapConfig::Check() const {
  RefuseSharedIds(cachedProductCatalogItems, &ProductDefinition::id, "product id", "cachedProductCatalogItems");
}

}  // namespace sdk

namespace sdk::IapService {
namespace {

constexpr const char* LoggerId = "IapService";

#ifdef NDEBUG
constexpr const char* EnvironmentName = "production";
#else
constexpr const char* EnvironmentName = "test";
#endif

template <class... Args>
void Trace(fmt::format_string<Args...> format, Args&&... args) {
  Logger::ConditionalLog(LoggerId, LogsEnabled(), fmt::format(format, std::forward<Args>(args)...));
}

void HideBusyWindow() {
  if (const auto window = SdkBusyWindow::Instance()) window->Hide();
}

void HandleSuccess(const std::string& productId) {
  IapTracking::TrackIapSuccess(productId);
  Log::Guard("IapPurchaseSuccessEvent", [&] { EventBus<IapPurchaseSuccessEvent>::Raise({productId}); });
}

/// Tells whoever waits for the purchase, and the player, that it failed.
void ReportFailed(const std::string& productId, PurchaseFailureReason reason) {
  Log::Guard("IapPurchaseFailedEvent", [&] { EventBus<IapPurchaseFailedEvent>::Raise({productId, reason}); });
  if (const auto floater = MessageFloater::Instance()) {
    floater->Show(ConfigLoader::Load<IapConfig>().purchaseFailedMessage);
  }
}

// For orders that the store turned down. TryPurchase uses ReportFailed alone for those that never
// reached it, as no busy window is up for them.
void HandleFailed(const std::string& productId, PurchaseFailureReason reason) {
  ReportFailed(productId, reason);
  IapTracking::TrackIapFail(productId, reason);
  HideBusyWindow();
}

/// One run's dealings with the store. The store's answers stop reaching it once it is gone.
class StoreSession final : public Object {
 public:
  explicit StoreSession(const IapConfig& config) : _config(config), _controller(config.store) {}

  /// Ends when the store has listed the purchases, has failed, or has taken too long.
  Task<bool> Open(CancellationToken token) {
    // The handlers go on before Connect, because a signal raised with nobody listening would be
    // lost and leave the wait to the timeout.
    Subscribe();
    Connect(token);
    // Runs beside the connection. With a limit of 10 seconds, a store that lists the purchases
    // after 6 ends the wait at 6; the timer later finds it done and does nothing.
    GiveUpAfterTimeout();
    return _opened.GetTask();
  }

  bool IsOpen() const { return _opened.IsDone() && _opened.GetTask().Result(); }

  // An owned id that the store does not list is left out. Before the first fetch there are no ids,
  // so no lookup is made and no error logged.
  std::vector<const Product*> PurchasedProducts() const {
    std::vector<const Product*> products;
    for (const std::string& id : _purchasedProductIds) {
      if (const Product* product = TryGetProductById(id)) products.push_back(product);
    }
    return products;
  }

  /// Asked before the store has listed its products, it answers nothing and says so: the game should not have asked.
  const Product* TryGetProductById(std::string_view id) const {
    if (!_products) {
      Logger::LogError(LoggerId, "Products are null. IAP not initialized.");
      return nullptr;
    }
    // The result points into _products, so it must not be kept past the next product fetch or the
    // end of the session.
    const auto found = std::ranges::find(
        *_products, id, [](const Product& product) -> std::string_view { return product.definition.id; });
    return found != _products->end() ? &*found : nullptr;
  }

  void Purchase(const Product& product) {
    // The window goes up before the store is asked: LocalStore can refuse a purchase within this
    // very call, and a window shown after that failure would have nothing left to hide it.
    if (const auto window = SdkBusyWindow::Instance()) window->Show(true);
    _awaitedProductId = product.definition.id;
    _controller->Purchase(product);
  }

  void ConfirmPendingOrders() {
    _isGameListening = true;
    if (!IsOpen()) return;
    // The list is emptied first. LocalStore reports a confirmation from within ConfirmPurchase, so
    // listeners run inside this loop and must not change the list being walked.
    for (const Order& order : std::exchange(_heldOrders, {})) _controller->ConfirmPurchase(order);
  }

 private:
  void Subscribe() {
    _controller->purchasePending.Add({this, &StoreSession::OnPurchasePending});
    _controller->purchasesFetchFailed.Add(FailWith("Purchases Fetch Failure: "));
    _controller->storeDisconnected.Add(FailWith("Store Connection Failure: "));
    _controller->productsFetched.Add({this, &StoreSession::OnProductsFetched});
    _controller->productsFetchFailed.Add(FailWith("Product fetch failed! Reason: "));
    _controller->purchasesFetched.Add({this, &StoreSession::OnPurchasesFetched});
    _controller->purchaseFailed.Add({this, &StoreSession::OnPurchaseFailed});
    _controller->purchaseConfirmed.Add({this, &StoreSession::OnPurchaseConfirmed});
    _controller->purchaseDeferred.Add({this, &StoreSession::OnPurchaseDeferred});
  }

  Callback<const std::string&> FailWith(const char* prefix) {
    return {this, [this, prefix](const std::string& reason) { Fail(prefix + reason); }};
  }

  void Fail(const std::string& message) {
    Logger::LogError(LoggerId, message);
    _opened.Complete(false);
  }

  Task<> Connect(CancellationToken token) {
    try {
      Trace("Initializing gaming services with environment: {}", EnvironmentName);
      co_await _controller->InitializeGamingServices(EnvironmentName);
      Trace("Gaming services are initialized");
      token.ThrowIfCancelled();

      Trace("Connecting to store");
      co_await _controller->Connect();
      Trace("Store connected");
      token.ThrowIfCancelled();
      FetchProducts();
    } catch (const TaskCancelled&) {
      // A cancelled start-up is no store failure, so no error is logged; Initialize throws for it
      // when it checks the token.
      _opened.Complete(false);
    } catch (const std::exception& exception) {
      Fail(fmt::format("Store Connection Failure: {}", exception.what()));
    }
  }

  Task<> GiveUpAfterTimeout() {
    co_await Tasks::DelayUnscaled(_config.initializationTimeout);
    if (!_opened.IsDone()) Fail("Store Connection Failure: the store did not answer in time");
  }

  void FetchProducts() {
    Trace("Fetching products from cached catalog items");
    for (const ProductDefinition& item : _config.cachedProductCatalogItems) {
      Trace("Adding product to productDefinitionList: {} type: {}", item.id, EnumName(item.type));
    }
    Trace("Fetching products with productDefinitionList count: {}", _config.cachedProductCatalogItems.size());
    _controller->FetchProducts(_config.cachedProductCatalogItems);
  }

  void OnProductsFetched(const std::vector<Product>& products) {
    // Copied, as the list belongs to the store, and set before the purchases are requested,
    // because owned and confirmed ids are looked up in it.
    _products = products;
    Trace("Product fetch complete. Product count: {}", products.size());
    Trace("Fetching purchases");
    _controller->FetchPurchases();
  }

  // Pending orders are only counted here, as they come one by one through OnPurchasePending. The
  // ids start afresh, so a repeated fetch does not pile them up.
  void OnPurchasesFetched(const std::vector<Order>& confirmed, const std::vector<Order>& pending) {
    _purchasedProductIds.clear();
    Trace("Purchases fetched confirmed order count: {} pending count: {}", confirmed.size(), pending.size());
    for (const Order& order : confirmed) {
      for (const std::string& id : order.productIds) {
        Trace("Adding cart item to the purchased products with id: {}", id);
        _purchasedProductIds.push_back(id);
      }
    }
    Trace("Iap Service Initialization is completed!");
    _opened.Complete(true);
  }

  /// Confirming an order is what grants it, so one that nobody listens for yet has to stay pending.
  void OnPurchasePending(const Order& order) {
    // An order for the product just asked for need not wait for ConfirmPendingOrders. With "gems"
    // awaited and the game not yet listening, an order for "gems" is confirmed and one for "coins"
    // is held.
    const bool isAwaited = std::ranges::count(order.productIds, _awaitedProductId) > 0;
    if (IsOpen() && (_isGameListening || isAwaited)) {
      _controller->ConfirmPurchase(order);
    } else {
      // Left unconfirmed, it stays pending in the store, so if the run ends first the next fetch
      // brings it again.
      _heldOrders.push_back(order);
    }
  }

  void OnPurchaseConfirmed(const Order& order) {
    for (const std::string& id : order.productIds) {
      if (TryGetProductById(id)) HandleSuccess(id);
    }
    HideBusyWindow();
  }

  void OnPurchaseFailed(const Order& order, PurchaseFailureReason reason) {
    HandleFailed(order.productIds.empty() ? "Null Product Id" : order.productIds.front(), reason);
  }

  // Raises neither success nor failure and tracks nothing, since the outcome is still open; a paid
  // order arrives later as a pending one.
  void OnPurchaseDeferred(const Order& order) {
    for (const std::string& id : order.productIds) Logger::LogWarning(LoggerId, "OnPurchaseDeferred " + id);
    Log::Guard("IapPurchaseDeferredEvent", [] { EventBus<IapPurchaseDeferredEvent>::Raise(); });
    HideBusyWindow();
  }

  const IapConfig& _config;
  std::shared_ptr<IStoreController> _controller;
  TaskSource<bool> _opened;
  std::optional<std::vector<Product>> _products;  ///< Absent until the store has listed them.
  std::vector<std::string> _purchasedProductIds;
  std::vector<Order> _heldOrders;
  std::string _awaitedProductId;
  // Once set, it holds for the rest of the session; a new session starts without it.
  bool _isGameListening = false;
};

const IapConfig* config = nullptr;
Ref<StoreSession> session;

// Asks only an open session, so an early question gets null without the error that
// TryGetProductById logs.
const Product* FindProduct(std::string_view id) { return IsInitialized() ? session->TryGetProductById(id) : nullptr; }

std::vector<const Product*> PurchasedProducts() {
  return session ? session->PurchasedProducts() : std::vector<const Product*>{};
}

}  // namespace

Task<> Initialize(CancellationToken token) {
  Dispose();
  config = &ConfigLoader::Load<IapConfig>();
  token.ThrowIfCancelled();
  // Ends normally without a session. config stays set, so LogsEnabled still follows it.
  if (!config->isActive || !config->store) co_return;

  session = new StoreSession(*config);
  co_await session->Open(token);
  token.ThrowIfCancelled();
}

void Dispose() {
  if (session) FreeAtFrameEnd(session);
  config = nullptr;
}

bool IsInitialized() { return session && session->IsOpen(); }
bool LogsEnabled() { return config && config->enableLogs; }

void ConfirmPendingOrders() {
  if (session) session->ConfirmPendingOrders();
}

void TryPurchase(const std::string& productId) {
  if (!IsInitialized()) return ReportFailed(productId, PurchaseFailureReason::PurchasingUnavailable);

  // Tracked before the lookup, so an attempt at a product that the store did not list counts too.
  IapTracking::TrackIapAttempt(productId);
  const Product* product = FindProduct(productId);
  if (!product) return ReportFailed(productId, PurchaseFailureReason::ProductUnavailable);
  session->Purchase(*product);
}

// With the store not open or the product not listed, this does nothing: no event and no message.
void TestPurchase(const std::string& productId) {
  if (const Product* product = FindProduct(productId)) session->Purchase(*product);
}

bool IsProductPurchased(std::string_view productId) {
  return std::ranges::any_of(PurchasedProducts(),
                             [&](const Product* product) { return product->definition.id == productId; });
}

std::string GetLocalizedPrice(std::string_view productId) {
  const Product* product = FindProduct(productId);
  return product ? product->localizedPrice : "";
}

std::string GetPriceSymbol(std::string_view productId) {
  const Product* product = FindProduct(productId);
  return product ? product->isoCurrencyCode : "";
}

// Read from the config, not the store, so it works before Initialize and includes products that
// are not on sale: three in the catalogue and two listed by the store still give three.
std::vector<std::string> GetCatalogIds() {
  std::vector<std::string> ids;
  for (const ProductDefinition& item : ConfigLoader::Load<IapConfig>().cachedProductCatalogItems)
    ids.push_back(item.id);
  return ids;
}

void PrintAllPurchasedProducts() {
  const std::vector<const Product*> products = PurchasedProducts();
  Logger::Log(LoggerId, fmt::format("Logging all purchased products purchased product count: {}", products.size()));
  for (const Product* product : products) {
    const auto& [id, type] = product->definition;
    Logger::Log(LoggerId, fmt::format("Purchased product ID: {} Type: {}", id, EnumName(type)));
  }
}

}  // namespace sdk::IapService
