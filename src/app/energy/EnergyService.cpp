/*
 * Refills energy over time up to a cap, including the time the game was closed. The start of the
 * running period is kept in memory and in the save, and a timer checks each second how many whole
 * periods have passed since then. Changes to the energy currency drive the rest: reaching the cap
 * stops the timer and deletes the start, and dropping below it begins a new period. The content
 * check refuses prices and starting amounts that refills could not reach.
 */
#include "app/energy/EnergyService.h"

#include "app/ids/ValueContainers.h"
#include "app/level/GameModeBase.h"
#include "app/wallet/WalletExtensions.h"
#include "app/wallet/WalletService.h"
#include "app/windows/WindowExtensions.h"
#include "sdk/save/SaveService.h"
#include "sdk/time/StoredTime.h"
#include "sdk/time/TimeService.h"

namespace app {
namespace {

constexpr char SaveContext[] = "Energy";
constexpr char GenerationStartTime[] = "GenerationStartTime";

/// Exists only while energy regenerates.
struct EnergySaveData : IEncryptedSaveData {
  // A stored text that does not parse gives a default DateTime instead of failing.
  DateTime GenerateStartTime() const { return DateTime::Parse(generateStartTime).value_or(DateTime()); }

  std::string generateStartTime;

  FIELDS(generateStartTime)
};

}  // namespace

REGISTER_TYPE(EnergyService);
ASKS_AT_START(EnergyService, WalletService);

void EnergyService::Initialize() {
  _leftTimeCheckTimer = StopwatchTimer::Create("Energy Generate Check Timer")
                            ->OnSecond({this, &EnergyService::TryGenerateEnergy})
                            ->KeepAcrossScenes();
  _leftTimeCheckTimer->Stop();
  StartEnergyGeneration();
  // Registered after the first catch-up, so that a change raised during it does not come back
  // through HandleCurrencyChange and start generation again while the timer is still stopped.
  EventBus<CurrencyChangedEvent>::Register({this, &EnergyService::HandleCurrencyChange});
}

void EnergyService::Dispose() {
  EventBus<CurrencyChangedEvent>::Deregister({this, &EnergyService::HandleCurrencyChange});
}

void EnergyService::Check() const {
  std::vector<std::string> rewarded;
  for (const CurrencyAmountData& reward : getMoreEnergyReward) rewarded.push_back(reward.WalletId());
  for (std::size_t i = 0; i < getMoreEnergyCost.size(); ++i) {
    // Refuses a cost in a currency that the reward also gives.
    RefusePaidInWhatItGives(getMoreEnergyCost[i].WalletId(), &getMoreEnergyCost[i].CurrencyField(),
                            fmt::format("getMoreEnergyCost.{}.currency", i), rewarded, "its getMoreEnergyReward");
  }
  // Refills stop at the cap, so a start that asks for more could be paid only with energy bought every time, and a
  // new player who starts with more is shown more than the counter holds. Gifts may go above it.
  const auto refuseAboveCap = [this](const int& amount, std::string_view field) {
    if (amount <= maxEnergyCap) return;
    Assets::RefuseValue(&amount, field,
                        fmt::format("{}, as refills stop at {}, the maxEnergyCap of {}",
                                    OutOfBounds(amount, 0, maxEnergyCap), maxEnergyCap, Path()));
  };
  // Prices and starting amounts belong to other assets, so all the loaded ones are searched for
  // those that deal in energy.
  for (const Asset* asset : Assets::Loaded()) {
    const auto* price = dynamic_cast<const IPricesStart*>(asset);
    if (price && price->StartPriceWalletId() == CurrencyTypes::Energy) {
      refuseAboveCap(price->StartPriceAmount(), "priceAmount");
    }
    const auto* currency = dynamic_cast<const ResourceBarCurrency*>(asset);
    if (currency && currency->CurrencyType() == CurrencyTypes::Energy) {
      refuseAboveCap(currency->StartingAmount(), "startingAmount");
    }
  }
}

int EnergyService::EnergyCount() const { return WalletExtensions::GetCurrencyAmount(CurrencyTypes::Energy); }

int EnergyService::NextEnergyGenerateSeconds() const {
  if (!_leftTimeCheckTimer->IsRunning()) return 0;
  // With a period of 300 seconds of which 120.4 have passed, this gives 180. The lower bound keeps
  // the countdown from going negative when a period has ended but the timer has not yet ticked.
  return RoundToInt(static_cast<float>(std::max(0., regenerateSeconds - ElapsedSeconds())));
}

std::optional<DateTime> EnergyService::TryGetTargetCountReachTime(int targetCount) const {
  const int missing = targetCount - EnergyCount();
  // The time already spent in the running period is taken off. For 5 energy with 3 in hand, a
  // period of 300 seconds and 100 elapsed, 500 seconds remain.
  const double seconds = double{regenerateSeconds} * missing - ElapsedSeconds();
  if (missing <= 0 || seconds <= 0.) return std::nullopt;
  return TimeService::GetLocalTime() + FromSeconds(seconds);
}

void EnergyService::EarnEnergyCurrency(int amount) {
  WalletExtensions::GainCurrencyRequest(CurrencyTypes::Energy, amount);
  EventBus<AddCurrencyToReleaseEvent>::Raise({amount, CurrencyTypes::Energy, ""});
  EventBus<ReleaseCurrencyVisuallyEvent>::Raise({CurrencyTypes::Energy, ""});
  WindowExtensions::Close();
}

void EnergyService::HandleCurrencyChange(const CurrencyChangedEvent& event) {
  if (event.walletID != CurrencyTypes::Energy) return;

  if (IsFull()) {
    _leftTimeCheckTimer->Stop();
    // Without this, time spent at the cap would count as regeneration after the next spending.
    DeleteStartTime();
  } else if (!_leftTimeCheckTimer->IsRunning()) {
    StartEnergyGeneration();
  }
}

void EnergyService::StartEnergyGeneration() {
  if (IsFull()) return DeleteStartTime();

  // A stored start means energy was regenerating when the game last ran, so the time since then
  // counts. Otherwise a new period begins now.
  if (const auto stored = SaveService::TryLoad<EnergySaveData>(SaveContext, GenerationStartTime)) {
    _generateStartTime = stored->GenerateStartTime();
  } else {
    StoreStartTime(TimeService::GetUtcTime());
  }
  TryGenerateEnergy();
  _leftTimeCheckTimer->Restart();
}

void EnergyService::TryGenerateEnergy() {
  // With a period of 300 seconds and 750 elapsed, two periods are paid out, the start moves on by
  // 600 and 150 seconds carry over.
  const double periods = std::floor(ElapsedSeconds() / regenerateSeconds);
  if (periods < 1.) return;

  // What has passed of the running period still counts.
  StoreStartTime(StoredTime::Read(_generateStartTime) + FromSeconds(periods * regenerateSeconds));
  // Energy above the cap, as from gifts, would make the amount below negative.
  if (IsFull()) return;

  // At 9 of 10 energy, two periods give only 1. The minimum is taken as a double, so a very long
  // absence is cut to the cap before the cast to int. The gain comes after the new start is
  // stored, because reaching the cap deletes the start, and storing it later would bring it back.
  const double amount = std::min<double>(periods, maxEnergyCap - EnergyCount());
  WalletExtensions::GainCurrencyRequest(CurrencyTypes::Energy, static_cast<int>(amount));
}

// Memory and save are written together, so a restart resumes from the same start.
void EnergyService::StoreStartTime(DateTime startTime) {
  _generateStartTime = startTime;
  SaveService::Save(SaveContext, GenerationStartTime, EnergySaveData{.generateStartTime = startTime.ToString()});
}

void EnergyService::DeleteStartTime() {
  _generateStartTime = {};
  SaveService::Delete(SaveContext, GenerationStartTime);
}

double EnergyService::ElapsedSeconds() const { return TotalSeconds(StoredTime::Since(_generateStartTime)); }

}  // namespace app
