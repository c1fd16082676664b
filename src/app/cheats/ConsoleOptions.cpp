/*
 * Builds the lists of inputs and buttons that the developer console shows. Inputs are pointers to
 * fields, of the singleton or of the cheats' config, and buttons are callbacks that read those
 * fields when pressed, so an edit takes effect without rebuilding the list. The health buttons
 * also share a chosen unit, held as an index into the units last listed. Building the config's
 * options lists the units afresh and moves that index to wherever the chosen unit now stands.
 */
#include "app/cheats/ConsoleOptions.h"

#include "app/cheats/Cheats.h"
#include "app/cheats/CheatsService.h"
#include "app/items/Events.h"
#include "app/units/UnitConfig.h"
#include "app/wallet/WalletExtensions.h"
#include "app/windows/WindowExtensions.h"
#include "ingame/units/UnitController.h"
#include "ingame/units/UnitHealthController.h"
#include "sdk/logger/Logger.h"

namespace app {

using ingame::UnitController;
using Action = Callback<>;

TolvenmarkCheats& TolvenmarkCheats::Instance() {
  // Allocated once and not deleted, so the addresses of its fields, which the options carry, stay
  // valid until the process ends.
  static auto* instance = new TolvenmarkCheats;
  return *instance;
}

std::vector<ConsoleOption> TolvenmarkCheats::Options() {
  std::vector<ConsoleOption> options{
      {"Monsters", "KillAllMonsters", Action{&Cheats::KillAllMonsters}},
      {"Monsters", "MonsterConfigNameToSpawn", &_monsterConfigNameToSpawn},
      {"Monsters", "SpawnMonster", Action{this, [this] { Cheats::SpawnMonster(_monsterConfigNameToSpawn); }}},
      {"Level", "ShowWaveRewardScreen", Action{[] { Cheats::ShowWaveRewardScreen(); }}},
      {"Level", "ToggleGameplayUi", Action{&Cheats::ToggleGameplayUi}},
      {"Level", "Win", Action{&Cheats::Win}},
      {"Level", "LevelFailReason", &_levelFailReason},
      {"Level", "Waves", &_waves},
      {"Level", "Lose", Action{this, [this] { Cheats::Lose(_levelFailReason, _waves); }}},
      {"Other", "ProductId", &_productId},
      {"Other", "TestErrorLog",
       Action{[] { Logger::LogError("Test Log Object", "This is a test error log message."); }}},
      {"Other", "RequestRating",
       Action{[] { WindowExtensions::Open(WindowData(WindowID::RateUsWindow, RequestType::Push)); }}},
      {"Currencies", "AmountToSet", &_amountToSet},
  };
  // "Coins" gives a button named SetCoins that sets the wallet Coins.
  for (const std::string walletId : {"Diamonds", "Coins", "Energy"}) {
    options.push_back(SetCurrencyButton("Set" + walletId, walletId));
  }
  // The button's name and the wallet's id are built differently: "Bow" gives the button
  // SetBowUpgradeCurrency, but the wallet "UpgradeCurrency Bow", with a space.
  for (const std::string itemClass : {"Bow", "Cape", "Hammer", "Ring", "Helmet", "Pet"}) {
    options.push_back(SetCurrencyButton("Set" + itemClass + "UpgradeCurrency", "UpgradeCurrency " + itemClass));
  }
  return options;
}

// The wallet's id is captured by value, because the parameter is gone by the time the button is
// pressed. The amount is read through this at the press, so all these buttons share the latest
// AmountToSet.
ConsoleOption TolvenmarkCheats::SetCurrencyButton(std::string name, std::string walletId) {
  return {"Currencies", std::move(name),
          Action{this, [this, walletId] { Cheats::SetCurrency(walletId, _amountToSet); }}};
}

std::vector<ConsoleOption> CheatsConfigOptions::Options() {
  // These callbacks capture this and not the values, so they use what the config holds at the
  // press. GainItem asks for one item at a time.
  const auto gainItem = [this] { EventBus<GainItemEventRequest>::Raise({{_config.itemId, _config.rarity, 1}}); };
  const auto equipItem = [this] { EventBus<EquipeItemRequestEvent>::Raise({_config.itemGuid}); };
  const auto addCurrency = [this] { WalletExtensions::GainCurrencyRequest(_config.walletId, _config.walletAmount); };
  const auto spendCurrency = [this] { WalletExtensions::SpendCurrencyRequest(_config.walletId, _config.walletAmount); };
  const auto showReward = [this] { Cheats::ShowWaveRewardScreen(_config.waveRewardToForceShow); };

  return {
      {"Items", "ItemId", &_config.itemId},
      {"Items", "Rarity", &_config.rarity},
      {"Items", "GainItem", Action{this, gainItem}},
      {"Items", "ItemGuid", &_config.itemGuid},
      {"Items", "EquipeItem", Action{this, equipItem}},

      {"Currencies", "WalletId", &_config.walletId},
      {"Currencies", "WalletAmount", &_config.walletAmount},
      {"Currencies", "AddCurrency", Action{this, addCurrency}},
      {"Currencies", "SpendCurrency", Action{this, spendCurrency}},

      {"Level", "ShowForcedWaveReward", Action{this, showReward}},
      {"Level", "ResourceAmount", &_config.resourceAmount},
      {"Level", "SetResource", Action{this, [this] { Cheats::SetResource(_config.resourceAmount); }}},
      {"Level", "AddResource", Action{this, [this] { Cheats::AddResource(_config.resourceAmount); }}},
      {"Level", "InstantBuildActive", &_config.instantBuildActive},
      {"Level", "SlowMoTimeScale", &_config.slowMoTimeScale},
      {"Level", "FastForwardTimeScale", &_config.fastForwardTimeScale},

      {"Views", "ShowDebugView", Action{[] { Cheats::EnableDebugView(true); }}},
      {"Views", "HideDebugView", Action{[] { Cheats::EnableDebugView(false); }}},
      {"Views", "ShowAllRangeCircles", Action{this, [this] { ShowAllRangeCircles(true); }}},
      {"Views", "HideAllRangeCircles", Action{this, [this] { ShowAllRangeCircles(false); }}},

      UnitChoice(),
      {"Health", "Amount", &_config.amount},
      UnitButton("SetHealth", [](UnitController& unit, int amount) { unit.HealthController().SetHealth(amount); }),
      UnitButton("TakeDamage", &Cheats::TakeDamage),
      UnitButton("Heal", [](UnitController& unit, int amount) { unit.HealthController().Heal(amount); }),
      UnitButton("HealMax", [](UnitController& unit, int) { unit.HealthController().HealToMax(); }),
      UnitButton("UpgradeMaxHealthByAmount", &Cheats::UpgradeMaxHealthByAmount),
  };
}

// The switch is set before the refresh, so that a query of IsShowAllRangeCirclesActive made during
// the refresh gets the new value.
void CheatsConfigOptions::ShowAllRangeCircles(bool value) {
  _config.isShowAllRangedCirclesActive = value;
  Cheats::RefreshRangeCircles();
}

// Units come and go, so the choice follows its unit and not its place in the list.
ConsoleOption CheatsConfigOptions::UnitChoice() {
  // Must come before the reset below, as ChosenUnit looks up the old index in the old list.
  const UnitController* chosen = ChosenUnit();
  std::vector<std::string> names{"Select Unit"};
  _listedUnits = {nullptr};
  // Falls back to "Select Unit" when the chosen unit is no longer among those listed.
  _unitIndex = 0;
  for (UnitController* unit : Cheats::AllUnits()) {
    // The size before the unit is added is the index it is about to get. If the chosen unit stood
    // at 3 and one before it has gone, the list holds the empty entry and one unit when the loop
    // reaches it, so the index becomes 2. Names and units must be added together, as one index
    // serves both.
    if (unit == chosen) _unitIndex = static_cast<int>(_listedUnits.size());
    _listedUnits.emplace_back(unit);
    names.push_back(fmt::format("{} ({})", unit->BaseConfig().UnitId(), unit->HealthController().CurrentHealth()));
  }
  return {"Health", "Unit", ConsoleOption::Choice{&_unitIndex, std::move(names)}};
}

ConsoleOption CheatsConfigOptions::UnitButton(std::string name, UnitAction action) {
  const auto run = [this, action] {
    // Both conditions are tested at the press, because the unit may have died, or cheats may have
    // been turned off, since the list was built.
    if (ChosenUnit() && CheatsService::CanUseCheats()) action(*ChosenUnit(), _config.amount);
  };
  return {"Health", std::move(name), Action{this, run}};
}

UnitController* CheatsConfigOptions::ChosenUnit() const {
  // Index 0 is the empty entry, so it yields null like a unit that is no longer live. Callers have
  // to test the result.
  UnitController* unit = _listedUnits.at(_unitIndex);
  return unit && unit->IsLive() ? unit : nullptr;
}

}  // namespace app
