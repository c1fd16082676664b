/*
 * Takes payment for offers from the wallet, the store or a rewarded video, and words prices for
 * the buttons. Wallet and video payments end after a wait, so they carry only the request's keys
 * and look the offer up again before they report success. A store payment hands over just the
 * product id, and its outcome arrives through store events instead. The label functions tell the
 * kinds of price apart by casting and answer nothing for a price they cannot word.
 */
#include "app/shop/Prices.h"

#include <boost/algorithm/string/case_conv.hpp>
#include <cmath>

#include "app/shop/ShopExtensions.h"
#include "app/shop/ShopService.h"
#include "app/wallet/WalletExtensions.h"
#include "engine/core/Random.h"
#include "engine/core/Task.h"
#include "sdk/ads/AdsService.h"
#include "sdk/iap/IStoreController.h"
#include "sdk/iap/IapService.h"

namespace app {

REGISTER_TYPE(WalletPrice, IAPPrice, VideoAdPrice);

namespace {

/// The short waits of a wallet payment draw from a source of their own: a payment shifts none of the game's draws, and
/// a seeded run still repeats.
Task<> WalletDelay() {
  static RandomSource waits(0x5A7E'11E7);
  // The sum is in milliseconds: a draw of 50 gives 150, so 0.15 seconds. A payment waits twice,
  // with two separate draws.
  return Tasks::DelayUnscaled(static_cast<float>(100 + waits.Range(50, 100)) / 1000.f);
}

/// While a payment waits, a refresh may drop or reprice its offer, another payment may use up the limit, and the
/// player may leave the meta game. Null in all these cases.
OfferPtr FindStillPayableOffer(const PurchaseRequestData& data) {
  const AppServiceField<ShopService> shop;
  if (!shop.IsInitialized() || !shop->CanGrant()) return nullptr;

  const OfferPtr offer = shop->FindOffer(data.Offer);
  return offer && offer->FindPrice(data.PriceKey) && offer->IsOfferAvailable() ? offer : nullptr;
}

// The arguments are taken by value because the coroutine goes on after its caller has returned,
// when the price that started it may be gone. References would dangle after the first wait.
Task<> PayFromWallet(PurchaseRequestData data, std::string walletId, int amount) {
  // The wallet must cover the cost both before the wait and when it is charged. Money that arrives
  // in between does not rescue the payment.
  const bool couldAfford = WalletExtensions::Wallet().CanAfford(walletId, amount);
  co_await WalletDelay();
  co_await WalletDelay();

  // This lookup comes before the spending, so an offer that vanished during the wait costs the
  // player nothing.
  const OfferPtr offer = FindStillPayableOffer(data);
  if (!offer) {
    ShopOfferInstance::PurchaseFailed();
  } else if (couldAfford && WalletExtensions::SpendCurrencyRequest(walletId, amount)) {
    offer->PurchaseSuccess(data);
  } else {
    WalletPrice::OnFail(&ShopOfferInstance::PurchaseFailed);
  }
}

void OnVideoWatched(const PurchaseRequestData& data) {
  if (const OfferPtr offer = FindStillPayableOffer(data)) {
    // The video itself costs no currency, so success only has to be reported to the offer, with
    // nothing to deduct first.
    offer->PurchaseSuccess(data);
  } else {
    ShopOfferInstance::PurchaseFailed();
  }
}

}  // namespace

void WalletPrice::TryPayPrice(const PurchaseRequestData& data) const { PayFromWallet(data, walletId, amount); }

bool WalletPrice::GetCanAfford() const { return WalletExtensions::Wallet().CanAfford(walletId, amount); }

std::string WalletPrice::GetCurrencySymbol() const { return WalletExtensions::Wallet().GetCurrencySymbol(walletId); }

std::shared_ptr<WalletPrice> WalletPrice::CreateInstance(float priceMultiplier) const {
  // A double holds the largest int exactly, while a float would round it up to 2147483648, which
  // no longer fits the cast below.
  constexpr double Dearest = std::numeric_limits<int>::max();
  // Zero is kept apart because zero times an infinite multiplier is not a number. Multipliers
  // below 1 count as 1: an amount of 10 at 0.5 stays 10, and at 1.26 it becomes 12.6, then 13.
  const double scaled = amount == 0 ? 0.f : std::max(priceMultiplier, 1.f) * static_cast<float>(amount);
  return MakeShared<WalletPrice>(walletId, static_cast<int>(std::min(std::nearbyint(scaled), Dearest)));
}

void WalletPrice::OnFail(const Callback<>& onFail) {
  WalletExtensions::Wallet().ShowNotEnoughResources();
  onFail();
}

/// The outcome comes from the store, also for a purchase that cannot start: its failure returns the shop to idle.
void IAPPrice::TryPayPrice(const PurchaseRequestData&) const { IapService::TryPurchase(iapId); }

bool IAPPrice::IsNonConsumablePurchased() const { return IapService::IsProductPurchased(iapId); }

std::string IAPPrice::ToString() const {
  return IapService::GetLocalizedPrice(iapId) + IapService::GetPriceSymbol(iapId);
}

void VideoAdPrice::TryPayPrice(const PurchaseRequestData& data) const {
  // The request is copied into the callback, since the video ends long after this call has
  // returned.
  AdsService::RequestRewardedAd("VideoAdPrice" + adName, Callback<>::Unowned([data] { OnVideoWatched(data); }),
                                &ShopOfferInstance::PurchaseFailed);
}

std::optional<PriceLabelArguments> PriceExtensions::PriceLabel(const IPrice& price) {
  if (const auto* store = dynamic_cast<const IAPPrice*>(&price)) {
    return PriceLabelArguments{IapService::GetLocalizedPrice(store->IapId()),
                               IapService::GetPriceSymbol(store->IapId())};
  }

  const auto* wallet = dynamic_cast<const WalletPrice*>(&price);
  // A price that is not from the wallet leaves the currency null too, so the one check below
  // covers both cases.
  const BaseCurrency* currency = wallet ? WalletExtensions::TryGetCurrency(wallet->WalletId()) : nullptr;
  if (!currency) return std::nullopt;
  return PriceLabelArguments{std::to_string(wallet->Amount()), currency->GetCurrencySymbol()};
}

std::optional<PriceLabelArguments> PriceExtensions::PriceLabel(const IPrice& price, float multiplier) {
  auto label = PriceLabel(price);
  if (label && price.PriceType() == PriceType::IAP) label->amount = MultiplyStorePrice(label->amount, multiplier);
  return label;
}

std::string PriceExtensions::MultiplyStorePrice(const std::string& price, float multiplier) {
  const std::optional<float> value = StorePrice::ValueOf(price);
  if (!value) return price;
  // For example, "2.99" at 1.5 gives 4.485, which rounds to 4 and is shown as "3.99".
  return fmt::format("{:.2f}", std::nearbyint(*value * multiplier) - 0.01);
}

std::string PriceExtensions::ButtonKey(const IPrice& price) {
  if (price.PriceType() == PriceType::IAP) return "iap";

  const auto* wallet = dynamic_cast<const WalletPrice*>(&price);
  // Videos and ordinary currencies share the default text; only chest keys have wording of their
  // own.
  if (!wallet || !WalletExtensions::IsCurrencyType<ChestKeyCurrency>(wallet->WalletId())) return "default";
  return ChestKeyWording(wallet->WalletId());
}

std::string PriceExtensions::ChestKeyWording(std::string_view walletId) {
  // "ChestKey Gold" becomes "chestkey gold" here, and the underscore then replaces the space.
  std::string key = boost::to_lower_copy(std::string(walletId));
  std::ranges::replace(key, ' ', '_');
  return key;
}

}  // namespace app
