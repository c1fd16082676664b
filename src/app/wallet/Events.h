#pragma once

#include "sdk/events/EventBus.h"

namespace app {

/// A balance has been changed and saved.
struct CurrencyChangedEvent {
  int amount = 0;  ///< Negative for a payment.
  int newTotalAmount = 0;
  std::string walletID;
};

/// An amount that a counter does not show yet, and the identifier that will release it.
struct VisualRelease {
  std::string Id;
  int Amount = 0;

  bool operator==(const VisualRelease&) const = default;
};

/// Makes a currency's counters hold back a gain that is already in the wallet.
struct AddCurrencyToReleaseEvent {
  AddCurrencyToReleaseEvent(int amount, std::string currencyId, std::string identifier)
      : visualRelease{std::move(identifier), amount}, CurrencyID(std::move(currencyId)) {}

  VisualRelease visualRelease;
  std::string CurrencyID;
};

/// Lets what was held back fly into its counter. An empty wallet id addresses every counter.
struct ReleaseCurrencyVisuallyEvent {
  ReleaseCurrencyVisuallyEvent(Vec2 position, std::string walletId, std::string identifier)
      : Pos(position), WalletId(std::move(walletId)), ID(std::move(identifier)) {}

  /// From the centre of the screen.
  ReleaseCurrencyVisuallyEvent(std::string walletId, std::string identifier);

  Vec2 Pos;
  std::string WalletId;
  std::string ID;
};

}  // namespace app
