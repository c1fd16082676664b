/*
 * Keeps each balance in a save record under its wallet id, beside one record that tells whether
 * the starting amounts were given. A payment is checked as a whole before any of it is taken.
 * Gains and payments both go through ChangeBalance, which loads the old total, saves and publishes
 * the new one, then raises an event; starting amounts are saved and published without the event.
 * The ids themselves are checked and registered apart from this, as content.
 */
#include "app/wallet/WalletService.h"

#include "app/ids/CheckId.h"
#include "app/ids/Names.h"
#include "app/ids/ValueContainers.h"
#include "engine/assets/Documents.h"
#include "sdk/extensions/Collections.h"
#include "sdk/logger/Logger.h"
#include "sdk/save/SaveService.h"
#include "sdk/windows/MessageFloater.h"

namespace app {
namespace {

// Balances lie in the same save context under their wallet ids, so this key must differ from all
// of those.
constexpr char SetupKey[] = "Setup";

/// The balance of one currency.
struct CurrencySaveData : IEncryptedSaveData {
  int total = 0;

  FIELDS(total)
};

/// Whether the starting amounts have been given.
struct WalletSaveData : IEncryptedSaveData {
  bool isInitialized = false;

  FIELDS(isInitialized)
};

RUN_AT_START(Localization::NoteGlobalsFilledByCode({"wallet."}));

// Lowercases the id and turns blanks into underscores, so a balance of "Gold Bars" is read as
// wallet.gold_bars. The letters are unsigned because tolower is undefined for negative values
// other than EOF.
void PublishVariable(std::string_view walletId, int total) {
  std::string name;
  for (const unsigned char letter : walletId) name += letter == ' ' ? '_' : static_cast<char>(std::tolower(letter));

  const auto group = Localization::Globals().FindOrAdd<VariableGroup>("wallet");
  if (const auto variable = group->FindOrAdd<IntVariable>(name)) variable->SetValue(total);
}

}  // namespace

REGISTER_TYPE(WalletService);

Payment SpendEventHelper::ToSpendCurrencyEventValues(const CurrencyAmounts& costs) {
  Payment payment;
  for (const CurrencyAmountData& cost : costs) payment.push_back({cost.WalletId(), cost.Amount()});
  return payment;
}

void WalletService::Initialize() {
  if (!SaveService::TryLoad<WalletSaveData>(SafeSaveDataContext::Wallet, SetupKey)) GiveStartingAmounts();

  // Balances loaded from an earlier session have not been published in this one, so texts would
  // lack them until their next change. A currency without a record publishes nothing.
  for (const std::string& walletId : WalletIds()) {
    if (const auto total = TryGetCurrencyAmount(walletId)) PublishVariable(walletId, *total);
  }
}

void WalletService::Check() const {
  if (const auto shared = FindSharedId(allCurrencies, &BaseCurrency::WalletID, &BaseCurrency::WalletIdField)) {
    // What asks for the id that the culprit gave before follows from this fault.
    Names::NoteMisgiven(CurrencyKind::What, shared->culprit->Name(), shared->id);
    RefuseSharedId(*shared, "wallet id");
  }
  for (const std::string& walletId : WalletIds()) CheckId(walletId);
  // Where each id is given, so that one that nothing asks for, nearest to one that nothing gives, is blamed there.
  for (const BaseCurrency* currency : allCurrencies) {
    // The place where the id is written is preferred; the origin of the whole asset stands in when
    // that place is unknown.
    const JsonPlace* place = currency->WalletIdField() ? PlaceOfValue(currency->WalletIdField()) : nullptr;
    Names::Give(CurrencyKind::What, currency->WalletID(),
                place ? Documents::Describe(*place) : Assets::OriginOf(*currency));
  }
}

void WalletService::GiveStartingAmounts() {
  for (const ResourceBarCurrency* currency : TryGetCurrenciesByType<ResourceBarCurrency>()) {
    const std::string walletId = currency->WalletID();
    // A record that exists is left alone, even at 0, so a repeated run neither refills nor resets
    // a balance.
    if (!TryGetCurrencyAmount(walletId)) SaveCurrencySaveData(walletId, currency->StartingAmount());
  }

  // Last, so that an interrupted first start is made up for by the next.
  SaveService::Save(SafeSaveDataContext::Wallet, SetupKey, WalletSaveData{.isInitialized = true});
  Logger::LogSuccess(this, "Initialized Wallet Save PurchaseRequestData");
}

std::optional<int> WalletService::TryGetCurrencyAmount(std::string_view currencyId) const {
  const auto stored = SaveService::TryLoad<CurrencySaveData>(SafeSaveDataContext::Wallet, currencyId);
  return stored ? std::optional(stored->total) : std::nullopt;
}

bool WalletService::CanAfford(std::string_view walletId, int amount) const {
  return CanAfford(Payment{{std::string(walletId), amount}});
}

bool WalletService::CanAfford(const Payment& payment) const {
  // Running price of each currency: with 100 coins, entries of 60 and 50 fail at the second, where
  // the price reaches 110. The sums are 64-bit because several int amounts can exceed an int. The
  // keys are views of the payment's own strings, which outlive the map.
  std::map<std::string_view, std::int64_t> prices;
  for (const auto& [walletId, amount] : payment) {
    const std::int64_t price = prices[walletId] += amount;
    const auto balance = TryGetCurrencyAmount(walletId);
    // The sign is tested for each entry, so a negative one cannot offset the price of another. An
    // empty payment never gets here and counts as affordable.
    if (amount < 0 || !balance || *balance < price) return false;
  }
  return true;
}

// An amount of 0 is accepted: it still raises the event and saves a record, which gives a currency
// its first balance.
bool WalletService::AddCurrency(std::string_view currencyId, int additionalAmount) {
  if (additionalAmount < 0) {
    Logger::LogWarning(this, "Cannot add currency with amount less than 0");
    return false;
  }

  ChangeBalance(currencyId, additionalAmount);
  return true;
}

bool WalletService::SpendCurrencyRequest(const Payment& payment) {
  if (!CanAfford(payment)) {
    ShowNotEnoughResources();
    return false;
  }

  // The check above refused negative amounts, so the negation cannot overflow. A currency listed
  // twice is saved and announced twice, once for each entry.
  for (const auto& [walletId, amount] : payment) ChangeBalance(walletId, -amount);
  return true;
}

void WalletService::ShowNotEnoughResources() const {
  if (const auto floater = MessageFloater::Instance()) floater->Show(notEnoughResources);
}

std::string WalletService::GetCurrencySymbol(std::string_view walletId) const {
  const BaseCurrency* currency = TryGetCurrencyByWalletId(walletId);
  return currency ? currency->GetCurrencySymbol() : "";
}

void WalletService::SaveCurrencySaveData(std::string_view currencyId, int total) {
  SaveService::Save(SafeSaveDataContext::Wallet, currencyId, CurrencySaveData{.total = total});
  PublishVariable(currencyId, total);
}

// Saves before raising the event, so a listener that reads the balance finds the new total. The
// event carries the requested amount: adding 10 to a balance 5 below the largest int raises it by
// 5 but reports 10.
void WalletService::ChangeBalance(std::string_view walletId, int amount) {
  const int total = SaturatingAdd(GetCurrencyAmount(walletId), amount);
  SaveCurrencySaveData(walletId, total);
  EventBus<CurrencyChangedEvent>::Raise({.amount = amount, .newTotalAmount = total, .walletID = std::string(walletId)});
}

std::string WalletService::DrawWalletId(const std::vector<std::string>& candidates) const {
  if (candidates.empty()) Logger::LogWarning(this, "There is no currency of that kind to draw");
  return SelectRandom(candidates);
}

// Reads the wallet assets directly, so it does not depend on the service having been initialized.
std::vector<std::string> CurrencyKind::Known() {
  std::vector<std::string> ids;
  for (const WalletService* wallet : Assets::LoadAll<WalletService>("config/services/app")) {
    std::ranges::copy(wallet->WalletIds(), std::back_inserter(ids));
  }
  return ids;
}

// Keeps one list for each wallet asset, where Known joins their ids into one.
std::vector<IdList> CurrencyKind::ListedBy() {
  std::vector<IdList> lists;
  for (const WalletService* wallet : Assets::LoadAll<WalletService>("config/services/app")) {
    lists.push_back(Names::ListOf(*wallet, wallet->AllCurrencies(), "allCurrencies", &BaseCurrency::WalletID));
  }
  return lists;
}

}  // namespace app
