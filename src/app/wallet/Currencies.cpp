/*
 * Gives currencies their type ids, keeps in the save whether an upgrade currency is unlocked, and
 * holds the sum and the content rule that prices share. The unlocked flag is stored under the
 * wallet id, so a changed id no longer finds its record. `IsRandomGainable` tests
 * `isAlwaysUnlocked` before it asks the save.
 */
#include "app/wallet/Currencies.h"

#include "app/ids/ValueContainers.h"
#include "app/wallet/WalletExtensions.h"
#include "sdk/save/SaveService.h"

namespace app {
namespace {

/// Whether an upgrade currency has been unlocked.
struct UpgradeCurrencyUnlockedSaveData : IEncryptedSaveData {
  bool unlocked = false;

  FIELDS(unlocked)
};

void SaveUnlocked(const std::string& walletId, bool isUnlocked) {
  SaveService::Save(SafeSaveDataContext::UpgradeCurrencyUnlocked, walletId,
                    UpgradeCurrencyUnlockedSaveData{.unlocked = isUnlocked});
}

}  // namespace

REGISTER_TYPE(ResourceBarCurrency, ChestKeyCurrency, HeroCardCurrency);
REGISTER_TYPE(UpgradeCurrency, ItemUpgradeCurrency, UnitCardCurrency);
FOLDER_HOLDS("config/currencies", BaseCurrency);

std::string ChestKeyCurrency::CurrencyType() const { return CurrencyTypes::ChestKey; }
std::string HeroCardCurrency::CurrencyType() const { return CurrencyTypes::HeroCard; }
std::string UpgradeCurrency::CurrencyType() const { return CurrencyTypes::UpgradeCurrency; }

bool UpgradeCurrency::IsUnlocked() const {
  const auto stored =
      SaveService::TryLoad<UpgradeCurrencyUnlockedSaveData>(SafeSaveDataContext::UpgradeCurrencyUnlocked, WalletID());
  // The first query stores a locked record, so this const getter can write to the save.
  if (!stored) SaveUnlocked(WalletID(), false);
  return stored && stored->unlocked;
}

void UpgradeCurrency::Unlock() const {
  // An always unlocked currency gets no record here, so its `IsUnlocked` can stay false.
  if (!isAlwaysUnlocked) SaveUnlocked(WalletID(), true);
}

// `currency` is declared before `amount` and so is set first; the amount relies on that order.
CurrencyAmountData::CurrencyAmountData(std::string_view walletId, int costAmount)
    : currency(WalletExtensions::TryGetCurrency(walletId)), amount(currency ? costAmount : 0) {}

int SaturatingAdd(int amount, int addition) {
  using Limits = std::numeric_limits<int>;
  // Added in 64 bits, where two ints cannot overflow: 2147483647 + 1 becomes 2147483648 and is
  // clamped to 2147483647.
  return static_cast<int>(std::clamp<std::int64_t>(std::int64_t{amount} + addition, Limits::min(), Limits::max()));
}

void RefusePaidInWhatItGives(std::string_view paidIn, const void* at, std::string_view field,
                             const std::vector<std::string>& given, std::string_view givenAt) {
  // A price without a currency has an empty wallet id and passes.
  if (paidIn.empty() || std::ranges::find(given, paidIn) == given.end()) return;
  Assets::RefuseValue(at, field,
                      fmt::format("\"{}\" pays for a purchase that gives \"{}\" ({}), and so takes back what it "
                                  "buys; a purchase is paid in another currency than it gives",
                                  paidIn, paidIn, givenAt));
}

}  // namespace app
