/*
 * Offers console controls that call straight into the SDK's services. Options() hands out pointers
 * to this object's fields, which the console edits in place; the time buttons read them only when
 * pressed. It is a single object that lives as long as the process.
 */
#include "sdk/console/QuenloSDKCheats.h"

#include "engine/storage/Store.h"
#include "sdk/ads/AdsService.h"
#include "sdk/iap/IapService.h"
#include "sdk/logger/Logger.h"
#include "sdk/save/SaveService.h"
#include "sdk/time/TimeConfig.h"
#include "sdk/time/TimeService.h"

namespace sdk {
namespace {

void PrintAllSavedValues() {
  for (const std::string& key : SaveService::GetKeys()) {
    // The listed key "PlayerPrefsKeys" is left out of the output. A key that is listed but has
    // nothing stored prints "No Value".
    if (key != "PlayerPrefsKeys") Log::Info("Key: {} Value: {}", key, Store::Get(key).value_or("No Value"));
  }
}

// The position of each name in this list becomes the chosen index, which AddTime casts back to the
// enum. That holds only while the enumerators run from 0 without gaps, in the order listed.
std::vector<std::string> UnitNames() {
  std::vector<std::string> names;
  for (const Enumerator& unit : Enumerators<UnitOfTime>()) names.push_back(unit.name);
  return names;
}

}  // namespace

QuenloSDKCheats& QuenloSDKCheats::Instance() {
  // Never deleted, so the console's reference and the pointers to its fields stay valid through
  // shutdown.
  static auto* instance = new QuenloSDKCheats;
  return *instance;
}

std::vector<ConsoleOption> QuenloSDKCheats::Options() {
  // The entries share a sort priority, so their order here is the order on screen within a
  // category; each value stands just above the button that uses it.
  return {
      {"Ad Cheats", "ShowRewardedAd", Callback<>{this, &QuenloSDKCheats::ShowRewardedAd}},
      {"Purchase Cheats", "PrintPurchasedProducts", Callback<>{&IapService::PrintAllPurchasedProducts}},
      {"Time Cheats", "ToggleTimeDebugger", Callback<>{&TimeService::ToggleTimeCheats}},
      {"Time Cheats", "UnitOfTime", ConsoleOption::Choice{&_unitOfTime, UnitNames()}},
      {"Time Cheats", "ValueToAdd", &_valueToAdd},
      {"Time Cheats", "AddTime", Callback<>{this, &QuenloSDKCheats::AddTime}},
      {"Time Cheats", "SecondsBeforeNextDay", &_secondsBeforeNextDay},
      {"Time Cheats", "SetTimeBeforeNextDay", Callback<>{this, &QuenloSDKCheats::SetTimeBeforeNextDay}},
      {"Save Cheats", "PrintAllSavedValues", Callback<>{&PrintAllSavedValues}},
  };
}

void QuenloSDKCheats::ShowRewardedAd() {
  // Takes the same path as a request from the game, so it pauses, raises events and is tracked
  // under this location.
  AdsService::RequestRewardedAd("DeveloperConsole", {this, [this] { Logger::Log(this, "RV Success"); }},
                                {this, [this] { Logger::Log(this, "RV Fail"); }});
}

void QuenloSDKCheats::AddTime() { TimeService::AddDebugTime(static_cast<UnitOfTime>(_unitOfTime), _valueToAdd); }
void QuenloSDKCheats::SetTimeBeforeNextDay() { TimeService::SetTimeBeforeNextDay(_secondsBeforeNextDay); }

}  // namespace sdk
