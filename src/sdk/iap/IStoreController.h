#pragma once

#include <charconv>
#include <optional>

#include "sdk/iap/Events.h"

namespace sdk {

enum class ProductType { Consumable, NonConsumable, Subscription };

/// A product of the store's catalogue.
struct ProductDefinition {
  /// What the store sells it by, and what buying it asks for.
  std::string id;
  ProductType type = ProductType::Consumable;

  FIELDS(Required(id), type)
};

/// A currency's code, three capital letters: "USD". It reads like any text, and content must write it so.
struct CurrencyCode : std::string {
  using std::string::string;
  CurrencyCode(std::string code) : std::string(std::move(code)) {}
};

/// A price as the store writes it and the shop reads it: a decimal number with a point, "4.99", in the store's scale.
struct StorePrice : std::string {
  using std::string::string;
  StorePrice(std::string price) : std::string(std::move(price)) {}

  /// The number that a price says, or nothing for a text that is none, as "1,99".
  static std::optional<float> ValueOf(std::string_view price) {
    float value = 0.f;
    const auto [end, error] = std::from_chars(price.data(), price.data() + price.size(), value);
    if (error != std::errc() || end != price.data() + price.size()) return std::nullopt;
    return value;
  }
};

/// A product as the store sells it.
struct Product {
  ProductDefinition definition;

  /// A decimal number with a point, in the store's scale: "4.99".
  std::string localizedPrice;
  std::string isoCurrencyCode;
};

/// A paid order: its transaction, and the products that it bought.
struct Order {
  std::string transactionId;
  std::vector<std::string> productIds;

  FIELDS(transactionId, productIds)
};

/// An app store. It answers through its signals, on the main thread. An order that is paid is pending until the game
/// confirms it, and is delivered again with every fetch of the purchases until then.
class IStoreController : public Object {
 public:
  virtual Task<> InitializeGamingServices(std::string environmentName) = 0;
  virtual Task<> Connect() = 0;
  virtual void FetchProducts(std::vector<ProductDefinition> definitions) = 0;
  virtual void FetchPurchases() = 0;
  virtual void Purchase(const Product& product) = 0;
  virtual void ConfirmPurchase(const Order& order) = 0;

  Signal<const std::string&> storeDisconnected;
  Signal<const std::vector<Product>&> productsFetched;
  Signal<const std::string&> productsFetchFailed;

  /// The confirmed orders of what the player owns, and the pending orders.
  Signal<const std::vector<Order>&, const std::vector<Order>&> purchasesFetched;
  Signal<const std::string&> purchasesFetchFailed;

  Signal<const Order&> purchasePending;
  Signal<const Order&> purchaseConfirmed;
  Signal<const Order&, PurchaseFailureReason> purchaseFailed;

  /// The payment waits for something outside the game, such as a parent's approval.
  Signal<const Order&> purchaseDeferred;
};

}  // namespace sdk

template <>
struct engine::Codec<sdk::StorePrice> {
  static void Read(sdk::StorePrice& value, const Json& json, Reader&) {
    value = json.AsString();
    if (!sdk::StorePrice::ValueOf(value)) {
      throw ContentError(fmt::format(
          R"("{}" is no price as the store writes one: a number with a point for its decimals, such as "1.99")",
          value.substr(0, 40)));
    }
  }
  static Json Write(const sdk::StorePrice& value) { return static_cast<const std::string&>(value); }
};

template <>
struct engine::Codec<sdk::CurrencyCode> {
  static void Read(sdk::CurrencyCode& value, const Json& json, Reader&) {
    value = json.AsString();
    const bool isCode = value.size() == 3 && std::ranges::all_of(value, [](char c) { return c >= 'A' && c <= 'Z'; });
    if (!isCode) {
      throw ContentError(
          fmt::format(R"("{}" is no currency code; one is three capital letters, such as "USD")", value.substr(0, 40)));
    }
  }
  static Json Write(const sdk::CurrencyCode& value) { return static_cast<const std::string&>(value); }
};
