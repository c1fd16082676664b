#pragma once

#include "app/ids/Names.h"
#include "app/shop/CountService.h"
#include "app/shop/Requests.h"
#include "app/wallet/Currencies.h"

namespace app {

enum class PriceType { WalletCurrency, IAP, Free, VideoAd };

/// One way to pay for an offer.
class IPrice : public Object {
 public:
  virtual app::PriceType PriceType() const = 0;
  /// Equal prices of different offers have one key, and so one count.
  virtual std::string KeyName() const = 0;
  HashedKey Key() const { return HashedKey(KeyName()); }
  const app::Countable& Countable() const { return countable; }

  /// Starts the payment, which reports its outcome to the offer later.
  virtual void TryPayPrice(const PurchaseRequestData& data) const = 0;
  virtual bool GetCanAfford() const { return true; }
  /// Whether the price's own limit allows another purchase.
  bool GetIsAvailable() const { return CountableExtensions::IsAvailable(countable, Key()); }
  virtual bool IsNonConsumablePurchased() const { return false; }

 private:
  app::Countable countable;

  FIELDS(countable)
};

using PriceList = std::vector<std::shared_ptr<IPrice>>;

/// Paid from the wallet, after a short wait.
class WalletPrice final : public IPrice {
 public:
  WalletPrice() = default;
  WalletPrice(std::string currencyId, int cost) : walletId(std::move(currencyId)), amount(cost) {}

  app::PriceType PriceType() const override { return app::PriceType::WalletCurrency; }
  std::string KeyName() const override { return walletId + std::to_string(amount); }
  void TryPayPrice(const PurchaseRequestData& data) const override;
  bool GetCanAfford() const override;

  const std::string& WalletId() const { return walletId; }
  const int& Amount() const { return amount; }
  void SetAmount(int value) { amount = value; }
  std::string GetCurrencySymbol() const;

  /// A dearer copy without a limit. It is never cheaper, and stops at the largest amount there is.
  std::shared_ptr<WalletPrice> CreateInstance(float priceMultiplier) const;

  /// Tells the player that something is short.
  static void OnFail(const Callback<>& onFail = {});

 private:
  CurrencyName walletId;
  int amount = 0;

  FIELDS_WITH(IPrice, walletId, Within(amount, 0, MaxAmount))
};

/// Paid in the store. ShopIapPurchaseHandler hears the outcome.
class IAPPrice final : public IPrice {
 public:
  app::PriceType PriceType() const override { return app::PriceType::IAP; }
  std::string KeyName() const override { return iapId; }
  void TryPayPrice(const PurchaseRequestData& data) const override;
  bool IsNonConsumablePurchased() const override;

  const std::string& IapId() const { return iapId; }
  /// "4.99USD".
  std::string ToString() const;

 private:
  std::string iapId;

  FIELDS_WITH(IPrice, iapId)
};

/// Paid by watching a video to its end.
class VideoAdPrice final : public IPrice {
 public:
  app::PriceType PriceType() const override { return app::PriceType::VideoAd; }
  std::string KeyName() const override { return adName; }
  void TryPayPrice(const PurchaseRequestData& data) const override;

 private:
  std::string adName;

  FIELDS_WITH(IPrice, adName)
};

/// What fills `{amount}` and `{icon}` on a price button.
struct PriceLabelArguments {
  std::string amount;
  std::string icon;

  bool operator==(const PriceLabelArguments&) const = default;
};

namespace PriceExtensions {

/// Nothing for a video, or a currency that is not configured.
std::optional<PriceLabelArguments> PriceLabel(const IPrice& price);
/// The former price beside a bargain. Only a store price is multiplied.
std::optional<PriceLabelArguments> PriceLabel(const IPrice& price, float multiplier);
/// Rounds to a whole number less one cent: "4.99" twice is "9.99". What is no number stays as it is.
std::string MultiplyStorePrice(const std::string& price, float multiplier);

/// Names the button's text among the variables of `shop.buybtn`.
std::string ButtonKey(const IPrice& price);
/// That of a price in a chest key: "chestkey_gold".
std::string ChestKeyWording(std::string_view walletId);

}  // namespace PriceExtensions

}  // namespace app
