#pragma once

#include "app/services/BaseService.h"
#include "app/wallet/Currencies.h"
#include "app/wallet/Events.h"

namespace app {

/// One entry of a payment.
struct SpendCurrencyEventValues {
  std::string WalletId;
  int Amount = 0;
};

using Payment = std::vector<SpendCurrencyEventValues>;

namespace SpendEventHelper {
Payment ToSpendCurrencyEventValues(const CurrencyAmounts& costs);
}

/// Every balance of the player. It keeps none in memory: each read loads the record and each change saves it. Texts
/// show a balance as `{wallet.coins}`.
class WalletService final : public BaseService, public IAppService {
 public:
  int GetCurrencyAmount(std::string_view currencyId) const { return TryGetCurrencyAmount(currencyId).value_or(0); }

  /// Nothing for a currency that the player has never had.
  std::optional<int> TryGetCurrencyAmount(std::string_view currencyId) const;

  /// A currency without a balance cannot pay even 0, and nobody can pay a negative price.
  bool CanAfford(std::string_view walletId, int amount) const;
  const std::vector<const BaseCurrency*>& AllCurrencies() const { return allCurrencies; }

  /// Entries of one currency count together.
  bool CanAfford(const Payment& payment) const;

  /// Refuses a negative amount. A balance stops at the largest `int`.
  bool AddCurrency(std::string_view currencyId, int additionalAmount);
  bool GainCurrencyRequest(std::string_view walletId, int amount) { return AddCurrency(walletId, amount); }

  /// Pays everything, or pays nothing and tells the player so.
  bool SpendCurrencyRequest(const Payment& payment);

  const LocalizedString& NotEnoughResources() const { return notEnoughResources; }
  void ShowNotEnoughResources() const;

  std::vector<std::string> WalletIds() const { return TryGetCurrencyIdsByType<BaseCurrency>(); }

  /// Empty for an unknown id.
  std::string GetCurrencySymbol(std::string_view walletId) const;

  template <class T = BaseCurrency>
  const T* TryGetCurrencyByWalletId(std::string_view walletId) const {
    for (const T* currency : TryGetCurrenciesByType<T>()) {
      if (currency->WalletID() == walletId) return currency;
    }
    return nullptr;
  }

  template <class T>
  std::vector<const T*> TryGetCurrenciesByType() const {
    std::vector<const T*> currencies;
    for (const BaseCurrency* currency : allCurrencies) {
      if (const T* typed = dynamic_cast<const T*>(currency)) currencies.push_back(typed);
    }
    return currencies;
  }

  template <class T>
  std::vector<std::string> TryGetCurrencyIdsByType(bool checkGainability = false) const {
    std::vector<std::string> ids;
    for (const T* currency : TryGetCurrenciesByType<T>()) {
      if (!checkGainability || currency->IsRandomGainable()) ids.push_back(currency->WalletID());
    }
    return ids;
  }

  /// A wallet id; empty, with a warning, when there is none to draw.
  template <class T>
  std::string GetRandomCurrency(bool checkGainability) const {
    return DrawWalletId(TryGetCurrencyIdsByType<T>(checkGainability));
  }

 private:
  void Initialize() override;
  void Check() const override;
  void GiveStartingAmounts();
  void SaveCurrencySaveData(std::string_view currencyId, int total);
  void ChangeBalance(std::string_view walletId, int amount);
  std::string DrawWalletId(const std::vector<std::string>& candidates) const;

  std::vector<const BaseCurrency*> allCurrencies;
  LocalizedString notEnoughResources;

  FIELDS_WITH(BaseService, allCurrencies, notEnoughResources)
};

}  // namespace app
