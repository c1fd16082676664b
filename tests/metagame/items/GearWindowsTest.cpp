/*
 * Drives the hero, fuse and item detail windows and compares what they show with what the item
 * service holds. Items are created directly through the service, windows are opened by request,
 * and the result is read from the visible texts and panels. The waits after opening matter,
 * because positions and texts are read as they stand at that moment.
 */
#include <gtest/gtest.h>

#include "app/heroes/Events.h"
#include "app/items/Events.h"
#include "app/items/ItemService.h"
#include "app/wallet/WalletExtensions.h"
#include "app/windows/WindowExtensions.h"
#include "metagame/items/ItemSlots.h"
#include "sdk/events/EventBus.h"
#include "support/Inspection.h"
#include "support/LevelCommands.h"

namespace metagame {
namespace {

using playtest::GetVisible;

class GearWindowsTest : public testing::Test {
 protected:
  void SetUp() override {
    game.Boot();
    playtest::SkipFirstSession(game);
  }

  // Takes the rarity before the level, while the service takes them the other way round. Returns
  // the new item's id, by which the tests refer to it.
  std::string Own(const std::string& itemTypeId, int rarity = 0, int level = 1) {
    return items->CreateAndSaveItemOfType(itemTypeId, level, rarity);
  }

  void Open(WindowID window, RequestType requestType = RequestType::Push) {
    WindowExtensions::Open(WindowData(window, requestType));
    game.Wait(0.6f);
  }

  void OpenDetails(const std::string& guid) {
    WindowExtensions::Open(ItemGuidWindowData(WindowID::ItemDetailsScreen, RequestType::Push, guid));
    game.Wait(0.6f);
  }

  static std::string TextOf(std::string_view name) { return playtest::ShownText(GetVisible(name)); }

  // Looks among all objects and not just the visible ones, so the height can be read while the
  // panel is moved away. It is 0 when the panel is in place and -250 when it is out.
  static float FusePanelY() { return playtest::FindAll("item-fuse/Buttons").at(0)->GetRect().AnchoredPosition().y; }

  playtest::Harness game;
  AppServiceField<ItemService> items;
};

TEST_F(GearWindowsTest, TheInventoryListsTheBestFirstAndLeavesOutWhatIsWorn) {
  const std::string weak = Own("Hunter_Bow", 1, 2);
  const std::string strong = Own("Hunter_Bow", 1, 5);
  const std::string epic = Own("Ranger_Cape", 3);
  const std::string worn = Own("Knight_Helmet", 4);
  Open(WindowID::EquipHeroScreen);
  const int bareHealth = std::stoi(TextOf("Stage/Health"));

  EventBus<EquipeItemRequestEvent>::Raise({worn});

  const auto* inventory = GetVisible("Bag/Inventory").GetComponent<IdEntityPanel>();
  // Rarity goes before level: the cape of rarity 3 leads although its level is 1, then come the
  // bows of rarity 1 with level 5 before level 2. The worn helmet is absent despite the highest
  // rarity.
  EXPECT_EQ(inventory->Ids(), (std::vector{epic, strong, weak}));
  EXPECT_EQ(GetVisible("Inventory/Item").GetComponent<ButtonController>()->ButtonId(), "ItemTile" + epic);
  EXPECT_GT(std::stoi(TextOf("Stage/Health")), bareHealth);
}

TEST_F(GearWindowsTest, PushingTheHeroScreenAgainSubscribesNothingMore) {
  // Raises both events before counting, so each count is taken after the handlers have run.
  const auto bindings = [] {
    EventBus<EquipedItemsChangedEvent>::Raise();
    EventBus<HeroSelectionChangeEvent>::Raise();
    return UntypedEventBus::TotalBindings();
  };
  Open(WindowID::EquipHeroScreen);
  // The result is dropped on purpose: both compared counts then come from a second call after
  // opening, under like conditions.
  bindings();
  const std::size_t once = bindings();

  Open(WindowID::EquipHeroScreen);
  bindings();
  EXPECT_EQ(bindings(), once);
}

TEST_F(GearWindowsTest, TheFusePanelComesBackAfterARefusalAndOnReopening) {
  for (int count = 0; count < 3; ++count) Own("Frost_Bow");
  Open(WindowID::ItemFuseScreen);
  for (const char* slot : {"Fusable/Item#1", "Fusable/Item#2", "Fusable/Item#3"}) game.Tap(slot);
  game.Wait(0.6f);

  // Takes back one of the three picks, so the tap on the button tries to fuse with two and is
  // refused. All three bows must still be owned afterwards.
  items->TryRemoveFuseTarget(items->SelectedItems().back());
  game.Tap("Buttons/Fuse");
  game.Wait(0.6f);
  EXPECT_EQ(items->TryGetGuidsByItemType("Frost_Bow").size(), 3u);
  EXPECT_FLOAT_EQ(FusePanelY(), 0.f);

  OpenDetails(items->GetAllItemGuids().front());
  EXPECT_FLOAT_EQ(FusePanelY(), -250.f);
  Open(WindowID::Map, RequestType::Change);
  Open(WindowID::ItemFuseScreen);
  EXPECT_FLOAT_EQ(FusePanelY(), 0.f);
  EXPECT_TRUE(items->SelectedItems().empty());
}

TEST_F(GearWindowsTest, TheLastUpgradeGivesWhatWasPromisedAndRecyclingOpensTheWayAgain) {
  for (const char* walletId : {"Coins", "Diamonds", "UpgradeCurrency Bow"}) {
    WalletExtensions::Wallet().AddCurrency(walletId, 100'000);
  }
  const int maxLevel = items->TryGetRarityStyleConfig(0)->MaxLevel();
  const std::string bow = Own("Hunter_Bow", 0, maxLevel - 1);
  OpenDetails(bow);
  // Skips the sign and the space before the number: "+ 12" becomes "12".
  const int promised = std::stoi(TextOf("Stat/Value")) + std::stoi(TextOf("Stat/Gain").substr(2));

  game.Tap("item-details/Upgrade");
  game.Wait(0.5f);
  EXPECT_EQ(std::stoi(TextOf("Stat/Value")), promised);
  EXPECT_EQ(TextOf("Stat/Gain"), "+ 0");
  EXPECT_EQ(TextOf("item-details/Upgrade/Label"), "Max level");

  items->TryRecycleItem(bow, {});
  game.Tap("item-details/Upgrade");
  // The bow keeps its id through recycling. The level of 2 shows that the upgrade started again
  // from level 1 and no longer from the maximum.
  EXPECT_EQ(items->TryLoadItemData(bow)->level, 2);
}

}  // namespace
}  // namespace metagame
