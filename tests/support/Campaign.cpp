/*
 * Spends a player's earnings by tapping the meta game's own buttons, and chains that with played
 * levels into a campaign. The services say what can be fused, equipped or upgraded; a tap then
 * does it, and the stored state is read again to prove that it took effect. A tap without effect
 * becomes a `Failure`, which also keeps the spending loops from repeating it forever. The campaign
 * command optionally spends, pays for a level, hands it to the bot, and repeats a lost level until
 * the tries run out.
 */
#include "app/ids/IdContainer.h"
#include "app/items/ItemService.h"
#include "app/level/LevelExtensions.h"
#include "app/upgrades/UpgradeService.h"
#include "app/wallet/WalletExtensions.h"
#include "metagame/items/FuseSlots.h"
#include "metagame/upgrades/BuyUpgradeButtons.h"
#include "metagame/upgrades/SavedLevels.h"
#include "metagame/upgrades/UnitCardConroller.h"
#include "metagame/windows/BaseWindow.h"
#include "support/Bot.h"
#include "support/Command.h"
#include "support/Navigation.h"

namespace playtest {
namespace {

using namespace app;
using app::WindowID;

const AppServiceField<ItemService> items;
const AppServiceField<LevelService> levels;
const AppServiceField<UpgradeService> upgrades;

/// The slot or card of the current window that shows the thing, brought into view.
template <class T, class Key>
GameObject& InView(Harness& game, Key key, const std::string& id) {
  // Without a current window the loop gets an empty list, so the search ends in the same `Failure`
  // as for an id that isn't shown.
  const metagame::BaseWindow* window = Navigation::TryGetCurrentWindow();
  for (T* shown : window ? window->GetComponentsInChildren<T>() : std::vector<T*>()) {
    // The key is a pointer to a getter, which lets one search match slots by `Guid` and cards by
    // `UnitId`.
    if ((shown->*key)() != id) continue;
    game.ScrollTo(shown->GetGameObject());
    return shown->GetGameObject();
  }
  throw Failure("the {} window doesn't show {}", EnumName(Navigation::CurrentWindow()), id);
}

// The guid must belong to a stored item, as the loaded data is dereferenced without a check.
int RarityOf(const std::string& guid) { return items->TryLoadItemData(guid)->rarityValue; }

/// Fills the forge with the three that the deck's hint would fuse, the kept one first, and fuses them.
void FuseTheHighest(Harness& game) {
  Navigation::GoTo(game, WindowID::ItemFuseScreen);
  const ItemGuids chosen = items->GetHighestViableFuse();
  // Read before the taps, because the first item survives the fuse one rarity higher: if it starts
  // at 2, the check below expects 3.
  const int rarity = RarityOf(chosen.front());
  for (const std::string& guid : chosen) {
    game.Tap(InView<metagame::FuseItemSlotController>(game, &metagame::ItemSlotController::Guid, guid), 1.f);
  }
  game.Tap("Buttons/Fuse", 2.f);
  if (RarityOf(chosen.front()) != rarity + 1) throw Failure("the forge did not fuse the chosen items");
  Navigation::GoTo(game, WindowID::ItemFuseScreen);
}

void Equip(Harness& game, const std::string& guid) {
  Navigation::GoTo(game, WindowID::EquipHeroScreen);
  game.Tap(InView<metagame::InventoryItemsSlotController>(game, &metagame::ItemSlotController::Guid, guid), 1.f);
  game.Tap("item-details/Equip", 2.f);
  if (!items->IsItemEquipped(guid)) throw Failure("the Equip button did not equip {}", guid);
}

void EquipTheRarest(Harness& game) {
  std::set<std::string> filledClasses;
  for (const std::string& guid : items->GetAllItemGuids(SortMode::Rarity)) {
    const std::string itemClass = items->TryGetItemTypeConfigByGuid(guid)->ItemClassId();
    // Relies on the guids coming rarest first: the first of a class is its candidate, and the set
    // turns away the later ones.
    if (!filledClasses.insert(itemClass).second) continue;

    const std::optional<std::string> worn = items->TryGetEquippedItemGuidByItemClassId(itemClass);
    // A tie keeps what is worn: 3 against 3 changes nothing, 2 against 3 equips the new item. A
    // class with nothing worn always gets its candidate.
    if (worn && items->TryLoadItemData(*worn)->rarityValue >= items->TryLoadItemData(guid)->rarityValue) continue;
    Equip(game, guid);
  }
}

// The item must be worn already, since this searches the equipped slots, where `Equip` searches
// the inventory.
void UpgradeItem(Harness& game, const std::string& guid) {
  Navigation::GoTo(game, WindowID::EquipHeroScreen);
  game.Tap(InView<metagame::EquippedItemsSlotController>(game, &metagame::ItemSlotController::Guid, guid), 1.f);
  const int level = metagame::SavedLevels::OfItem(guid);
  game.Tap("item-details/Upgrade", 2.f);
  if (metagame::SavedLevels::OfItem(guid) != level + 1) throw Failure("the Upgrade button did not upgrade {}", guid);
}

void UpgradeBuilding(Harness& game, const std::string& unitId) {
  Navigation::GoTo(game, WindowID::UpgradeUnitsScreen);
  const GameObject& card = InView<metagame::UnitCardConroller>(game, &metagame::UnitCardConroller::UnitId, unitId);
  const int level = metagame::SavedLevels::OfUnit(unitId);
  // The card's middle is in view, but its button may still lie under a bar.
  const GameObject& button = card.GetComponentInChildren<metagame::BuyUnitUpgradeButtonController>()->GetGameObject();
  game.ScrollTo(button);
  game.Tap(button, 1.f);
  if (metagame::SavedLevels::OfUnit(unitId) != level + 1) {
    throw Failure("the card's button did not upgrade {}; the {} window is current", unitId,
                  EnumName(Navigation::CurrentWindow()));
  }
}

// Buys at most one item level and one building level, then reports whether it bought anything. The
// caller repeats it until it returns false, so the lists are fetched afresh after each purchase.
bool BuyOneRoundOfUpgrades(Harness& game) {
  const ItemGuids guids = upgrades->GetUpgradeableEquippedItemGuids();
  if (!guids.empty()) UpgradeItem(game, guids.front());
  // Asked only after the item's upgrade, so that the answer reflects what that has spent.
  const std::vector<std::string> ids = upgrades->GetCurrentlyUpgradeableUnlockedBuildingsIds();
  if (!ids.empty()) UpgradeBuilding(game, ids.front());
  return !guids.empty() || !ids.empty();
}

/// On the screens' buttons, so that only what play has earned is spent.
void SpendEarnings(Harness& game) {
  Navigation::GoTo(game, WindowID::Map);
  Navigation::FinishLesson(game);
  while (items->CanFuseAny()) FuseTheHighest(game);
  // Fusing comes first because it raises rarities, which decide what is equipped; upgrades come
  // last because they go to the equipped items.
  EquipTheRarest(game);
  while (BuyOneRoundOfUpgrades(game)) continue;
}

void PayAndStartNextLevel(Harness& game) {
  Navigation::GoTo(game, WindowID::Map);
  game.Wait(3.f);
  // Moves the simulated clock on in steps of ten minutes, with frames in between, until the wallet
  // holds the 5 energy needed here.
  while (WalletExtensions::GetCurrencyAmount("Energy") < 5) {
    Clock::Simulate(Clock::UtcNow() + std::chrono::minutes(10));
    game.Wait(1.5f);
  }
  Navigation::GoTo(game, WindowID::DeckOverviewScreen);
  // Drops the events seen so far, so that the wait below can't be met by a countdown from an
  // earlier level.
  game.ForgetEvents();
  game.Tap("deck-overview/Play", 2.f);
  game.UntilEvent("WaveCountDownStartedEvent", 30.f);
}

}  // namespace

PLAY_COMMAND("spend-earnings", "in the meta game, fuses, equips the rarest and upgrades on the screens' buttons") {
  const bool isInMetaGame = Scenes::Find(IdContainer::SceneNames::MetagameScene) && !levels->IsChangingScene();
  // Outside the meta game, or before its services are ready, the command does nothing instead of
  // failing, so a script may call it at any moment.
  if (!isInMetaGame || !items.IsInitialized() || !upgrades.IsInitialized()) return;
  try {
    SpendEarnings(game);
  } catch (const Navigation::LeftMetaGame&) {
    // A level that random taps had started before has come; what is left is spent another time.
  }
}

PLAY_COMMAND("campaign LEVELS TRIES on|off", "the bot plays on through Main, with or without upgrades between levels") {
  const int levelCount = RoundToInt(arguments.Number());
  const int mostTries = RoundToInt(arguments.Number());
  const bool buysUpgrades = arguments.Switch();

  // LEVELS is the level to reach, not how many to add: with a progress index of 2 and LEVELS 5,
  // levels 3, 4 and 5 are played. Progress already at LEVELS or beyond plays none.
  for (int index = levels->GetProgressIndex(GameModeId::Main); index < levelCount; ++index) {
    int tries = 0;
    do {
      // Counted before the level starts: with 3 tries allowed, three losses bring the count to 4,
      // which throws here.
      if (++tries > mostTries) throw Failure("level {} was lost {} times", index + 1, mostTries);
      if (buysUpgrades) SpendEarnings(game);
      PayAndStartNextLevel(game);
    } while (!PlayLevel(game, BotStyle::Fighter));
    const bool isLast = index + 1 == levelCount;
    if (!isLast && levels->GetProgressIndex(GameModeId::Main) != index + 1) throw Failure("the win did not count");
    fmt::print("level {}: {} {}\n", index + 1, tries, tries == 1 ? "try" : "tries");
  }
}

}  // namespace playtest
