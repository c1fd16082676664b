/*
 * Declares free functions over the wallet service, with two templates that look a currency up by
 * id and type.
 */
#pragma once

#include "app/services/ServiceField.h"
#include "app/wallet/WalletService.h"

/// How the rest of the game reaches the wallet.
namespace app::WalletExtensions {

WalletService& Wallet();

bool GainCurrencyRequest(std::string_view walletId, int amount);
bool SpendCurrencyRequest(const Payment& payment);
bool SpendCurrencyRequest(std::string_view walletId, int amount);
int GetCurrencyAmount(std::string_view walletId);

template <class T = BaseCurrency>
const T* TryGetCurrency(std::string_view walletId) {
  return Wallet().TryGetCurrencyByWalletId<T>(walletId);
}

// False both for an unknown id and for a known one of another type, as the lookup filters by type
// first.
template <class T>
bool IsCurrencyType(std::string_view walletId) {
  return TryGetCurrency<T>(walletId) != nullptr;
}

}  // namespace app::WalletExtensions
