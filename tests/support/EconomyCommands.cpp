/*
 * Lets scripts change and check balances, items, buildings and heroes without tapping through
 * screens. Changes are made through the app's services or raised as events, and the expect
 * commands read the state back and throw a `Failure` on a mismatch. Commands for a single owned
 * item name its type, and `BestItemOf` picks the first by rarity, so gaining or fusing items in
 * between can change which one is meant.
 */
#include "app/heroes/HeroGainable.h"
#include "app/heroes/HeroSelectionService.h"
#include "app/items/ItemService.h"
#include "app/units/HeroConfig.h"
#include "app/units/UnitConfigService.h"
#include "app/upgrades/UpgradeService.h"
#include "app/wallet/WalletExtensions.h"
#include "support/Command.h"
#include "support/Inspection.h"

namespace playtest {
namespace {

using namespace app;

const AppServiceField<ItemService> items;
const AppServiceField<UnitConfigService> units;

// Rounds a fraction instead of refusing it. The value passes through a float, so whole numbers are
// sure to be exact only up to 16777216.
int WholeNumber(Arguments& arguments) { return RoundToInt(arguments.Number()); }

std::string BestItemOf(const std::string& itemTypeId) {
  const ItemGuids guids = items->SortItemsByRarity(items->TryGetGuidsByItemType(itemTypeId));
  if (guids.empty()) throw Failure("the player has no {}", itemTypeId);
  return guids.front();
}

// Also compares switches, where on counts as 1 and off as 0.
void Expect(std::string_view what, int actual, int expected) {
  if (actual != expected) throw Failure("{} is {}", what, actual);
}

}  // namespace

PLAY_COMMAND("give WALLET AMOUNT", "adds to a balance, without any window") {
  // Taken in a statement of its own, because C++ doesn't fix the order in which a call's arguments
  // are evaluated, and the wallet must be read before the amount.
  const std::string walletId = arguments.Word();
  WalletExtensions::GainCurrencyRequest(walletId, WholeNumber(arguments));
}

PLAY_COMMAND("set-balance WALLET AMOUNT", "gains or spends the difference") {
  const std::string walletId = arguments.Word();
  // Holding 30 with 100 asked gives 70 to gain; holding 100 with 30 asked gives -70, which is
  // negated below into 70 to spend.
  const int missing = WholeNumber(arguments) - WalletExtensions::GetCurrencyAmount(walletId);
  if (missing >= 0) {
    WalletExtensions::GainCurrencyRequest(walletId, missing);
  } else {
    WalletExtensions::SpendCurrencyRequest(walletId, -missing);
  }
}

PLAY_COMMAND("expect-balance WALLET AMOUNT", "fails unless the wallet holds exactly that") {
  const std::string walletId = arguments.Word();
  Expect(walletId, WalletExtensions::GetCurrencyAmount(walletId), WholeNumber(arguments));
}

PLAY_COMMAND("balances", "prints every balance that is not zero, and the number of items owned") {
  for (const std::string& walletId : WalletExtensions::Wallet().WalletIds()) {
    if (const int amount = WalletExtensions::GetCurrencyAmount(walletId)) fmt::print("{} {}, ", walletId, amount);
  }
  fmt::print("items {}\n", items->GetAllItemGuids().size());
}

PLAY_COMMAND("give-item TYPE RARITY [COUNT]", "adds items such as Ember_Bow, without any window") {
  // The braces matter: they evaluate from left to right, so the words are read as type, rarity and
  // count. A missing count means 1.
  const ItemAmount amount{arguments.Word(), WholeNumber(arguments), RoundToInt(arguments.NumberOr(1))};
  // Checked before the event is raised, so that a misspelt type stops the script here.
  if (!items->TryGetItemConfigById(amount.itemId)) throw Failure("there is no item type {}", amount.itemId);
  EventBus<GainItemEventRequest>::Raise({amount});
}

PLAY_COMMAND("equip TYPE", "equips the best item of that type") {
  EventBus<EquipeItemRequestEvent>::Raise({BestItemOf(arguments.Word())});
}

PLAY_COMMAND("expect-item TYPE RARITY LEVEL on|off", "checks the best item of that type, and whether it is equipped") {
  const std::string guid = BestItemOf(arguments.Word());
  const ItemSaveData data = items->TryLoadItemData(guid).value();
  Expect("its rarity", data.rarityValue, WholeNumber(arguments));
  Expect("its level", data.level, WholeNumber(arguments));
  Expect("being equipped", items->IsItemEquipped(guid), arguments.Switch());
}

PLAY_COMMAND("upgrade TYPE|BUILDING", "asks for a level-up of the best item of that type, or of a building") {
  const std::string id = arguments.Word();
  // Building ids win: only an id that isn't upgradeable by itself is taken as an item type. The
  // event then carries the building's id, or the guid of one item.
  if (const auto* building = AppServiceField<UpgradeService>()->TryGetUpgradeable(id)) {
    // Unlocks the building before the request, so a script needs no separate unlock first.
    units->UnlockUnit(id);
    EventBus<MetaGameUpgradeRequestEvent>::Raise({id, building});
  } else {
    const std::string guid = BestItemOf(id);
    EventBus<MetaGameUpgradeRequestEvent>::Raise({guid, items->TryGetRarityItemConfigByGuid(guid)});
  }
}

PLAY_COMMAND("fuse", "fuses the best three equal items") { EventBus<FuseItemsRequestEvent>::Raise(); }

PLAY_COMMAND("recycle TYPE", "sets the best item of that type back to level 1, and takes the refund") {
  const std::string guid = BestItemOf(arguments.Word());
  // Read before the recycling, which resets the level that the invested amounts belong to.
  const Gainables refunds = items->TryLoadInvestedCurrencyAmounts(guid);
  // The callback captures its own copy of the list, so it doesn't depend on this body's locals
  // still being alive.
  items->TryRecycleItem(guid, Callback<>::Unowned([refunds] {
                          for (const auto& refund : refunds) refund->Gain();
                        }));
}

PLAY_COMMAND("expect-bare-health NAME", "fails unless the object shows the hero's health without any equipment") {
  const std::string shown = ShownText(GetVisible(arguments.Word()));
  // Compared as text, so the object must show the bare digits; a separator or an added word would
  // fail.
  if (shown != std::to_string(units->HeroConfig()->BaseHealth())) throw Failure("it shows {}", shown);
}

PLAY_COMMAND("expect-building-level BUILDING LEVEL", "checks the level bought between levels") {
  const int level = units->LoadOrCreateUnitData(arguments.Word()).level;
  Expect("its level", level, WholeNumber(arguments));
}

PLAY_COMMAND("give-hero HERO", "unlocks and selects a hero") { HeroGainable(arguments.Word()).Gain(); }

PLAY_COMMAND("expect-hero HERO", "fails unless that hero is the current one") {
  const std::string current = HeroSelectionExtension::GetCurrentHeroSelection()->UnitId();
  if (current != arguments.Word()) throw Failure("the hero is {}", current);
}

}  // namespace playtest
