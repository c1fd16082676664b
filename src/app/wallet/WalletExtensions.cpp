/*
 * Forwards free functions to the wallet service, which is looked up through AppServiceField on
 * each call. The overload that takes an id and an amount wraps them in a one-entry Payment, so
 * both overloads end in the same path.
 */
#include "app/wallet/WalletExtensions.h"

namespace app::WalletExtensions {

WalletService& Wallet() { return *AppServiceField<WalletService>(); }

bool GainCurrencyRequest(std::string_view walletId, int amount) { return Wallet().AddCurrency(walletId, amount); }

bool SpendCurrencyRequest(const Payment& payment) { return Wallet().SpendCurrencyRequest(payment); }

bool SpendCurrencyRequest(std::string_view walletId, int amount) {
  return SpendCurrencyRequest(Payment{{std::string(walletId), amount}});
}

int GetCurrencyAmount(std::string_view walletId) { return Wallet().GetCurrencyAmount(walletId); }

}  // namespace app::WalletExtensions
