#include "app/items/ItemService.h"
#include "app/level/LevelExtensions.h"
#include "app/upgrades/UpgradeService.h"
#include "app/wallet/WalletExtensions.h"
#include "support/Bot.h"
#include "support/Command.h"
#include "support/LevelCommands.h"

namespace playtest {
namespace {

using namespace app;

const AppServiceField<ItemService> items;
const AppServiceField<LevelService> levels;
const AppServiceField<UpgradeService> upgrades;

void EquipTheRarest() {
  std::set<std::string> filledClasses;
  for (const std::string& guid : items->GetAllItemGuids(SortMode::Rarity)) {
    const std::string itemClass = items->TryGetItemTypeConfigByGuid(guid)->ItemClassId();
    if (!filledClasses.insert(itemClass).second) continue;

    const std::optional<std::string> worn = items->TryGetEquippedItemGuidByItemClassId(itemClass);
    if (worn && items->TryLoadItemData(*worn)->rarityValue >= items->TryLoadItemData(guid)->rarityValue) continue;
    EventBus<EquipeItemRequestEvent>::Raise({guid});
  }
}

bool BuyOneRoundOfUpgrades() {
  const ItemGuids guids = upgrades->GetUpgradeableEquippedItemGuids();
  if (!guids.empty()) {
    EventBus<MetaGameUpgradeRequestEvent>::Raise({guids.front(), items->TryGetRarityItemConfigByGuid(guids.front())});
  }
  const std::vector<std::string> ids = upgrades->GetCurrentlyUpgradeableUnlockedBuildingsIds();
  if (!ids.empty())
    EventBus<MetaGameUpgradeRequestEvent>::Raise({ids.front(), upgrades->TryGetUpgradeable(ids.front())});
  return !guids.empty() || !ids.empty();
}

/// With the requests that the screens raise, so that only what play has earned is spent.
void SpendEarnings() {
  while (items->CanFuseAny()) EventBus<FuseItemsRequestEvent>::Raise({});
  EquipTheRarest();
  while (BuyOneRoundOfUpgrades()) continue;
}

void PayAndStartNextLevel(Harness& game) {
  game.Wait(3.f);
  while (WalletExtensions::GetCurrencyAmount("Energy") < 5) {
    Clock::Simulate(Clock::UtcNow() + std::chrono::minutes(10));
    game.Wait(1.5f);
  }
  game.ForgetEvents();
  levels->TryPayForLevelThenStart(GameModeId::Main, levels->GetProgressIndex(GameModeId::Main), 0.f);
  game.UntilEvent("WaveCountDownStartedEvent", 30.f);
}

}  // namespace

PLAY_COMMAND("campaign LEVELS TRIES on|off", "the bot plays on through Main, with or without upgrades between levels") {
  const int levelCount = RoundToInt(arguments.Number());
  const int mostTries = RoundToInt(arguments.Number());
  const bool buysUpgrades = arguments.Switch();

  for (int index = levels->GetProgressIndex(GameModeId::Main); index < levelCount; ++index) {
    int tries = 0;
    do {
      if (++tries > mostTries) throw Failure("level {} was lost {} times", index + 1, mostTries);
      if (buysUpgrades) SpendEarnings();
      PayAndStartNextLevel(game);
    } while (!PlayLevel(game, BotStyle::Fighter));
    const bool isLast = index + 1 == levelCount;
    if (!isLast && levels->GetProgressIndex(GameModeId::Main) != index + 1) throw Failure("the win did not count");
    fmt::print("level {}: {} {}\n", index + 1, tries, tries == 1 ? "try" : "tries");
  }
}

}  // namespace playtest
