/*
 * Exercises owning, equipping, upgrading, fusing and recycling items against the game's own
 * configuration. Start brings up the services and spawns the manager objects; most player actions
 * are then raised as events, as the helpers do, and results are read back from the item service. A
 * long random run checks that items and currency are conserved, and the other tests fix single
 * rules with hand-made inventories. Some of them write damaged saves directly and have the service
 * load its data again.
 */
#include <gtest/gtest.h>

#include "app/gainables/GainableExtensions.h"
#include "app/gainables/Gainables.h"
#include "app/ids/ValueContainers.h"
#include "app/items/DiscoveredItemService.h"
#include "app/items/ItemService.h"
#include "app/units/HeroConfig.h"
#include "app/units/UnitConfigService.h"
#include "app/upgrades/Events.h"
#include "app/wallet/WalletExtensions.h"
#include "sdk/extensions/Collections.h"
#include "support/Services.h"
#include "support/Testing.h"

namespace app {
namespace {

using WalletExtensions::GetCurrencyAmount;

/// The game's own items and tables, unless a test changes one of the two services first.
class ItemsTest : public testing::Test, public Object {
 protected:
  // Each change is pasted in front of the "extends" entry of the service's JSON, so a non-empty
  // one has to end with a comma.
  void Start(const std::string& itemChanges = "", const std::string& upgradeChanges = "") {
    test::Services services;
    for (const char* name : {"wallet", "unit-config", "level", "level-data", "hero-selection", "sound"}) {
      services.app.push_back(fmt::format("config/services/app/{}", name));
    }
    for (const auto& [name, changes] :
         NamedList<std::string>{{"item", itemChanges}, {"upgrade", upgradeChanges}, {"discovered-item", ""}}) {
      // The dependencies are emptied because everything needed is listed here, and an inherited
      // list could bring in the unchanged service beside the changed one.
      services.app.push_back(test::DefineAsset(
          fmt::format(R"({{{} "extends": "config/services/app/{}", "dependencies": []}})", changes, name)));
    }
    test::StartServices(services);
    test::Spawn(R"({"extends": "templates/upgrades/managers", "ItemManager": {}})");
    // Enough currency that upgrades in these tests are not held back by their price.
    for (const std::string& id : _wallet->WalletIds()) _wallet->AddCurrency(id, 1'000'000);
  }

  // Rarity comes before level here, the other way round from the service call, because tests vary
  // the rarity more often.
  std::string Own(const std::string& typeId, int rarity = 0, int level = 1) {
    return _items->CreateAndSaveItemOfType(typeId, level, rarity);
  }

  static void Equip(const std::string& guid) { EventBus<EquipeItemRequestEvent>::Raise({guid}); }
  static void Select(const std::string& guid) { EventBus<AddFuseTargetRequestEvent>::Raise({guid}); }
  static void Deselect(const std::string& guid) { EventBus<RemoveFuseTargetRequestEvent>::Raise({guid}); }
  static void Fuse(bool useSelected) { EventBus<FuseItemsRequestEvent>::Raise({useSelected}); }

  void Upgrade(const std::string& guid) {
    EventBus<MetaGameUpgradeRequestEvent>::Raise({guid, _items->TryGetRarityItemConfigByGuid(guid)});
  }

  /// As the recycle screen does it.
  bool Recycle(const std::string& guid) {
    bool isRecycled = false;
    // Read before recycling, since that wipes the investment that the refunds are worked out from.
    const Gainables refunds = _items->TryLoadInvestedCurrencyAmounts(guid);
    _items->TryRecycleItem(guid, {this, [&] { isRecycled = true; }});
    // The flag is read right after the call, so the callback has to run within it. If the service
    // refuses, an empty list is walked and nothing is paid out.
    for (const auto& refund : isRecycled ? refunds : Gainables{}) refund->Gain();
    return isRecycled;
  }

  /// The balances, with what is invested in items counted in.
  std::map<std::string, int> Wealth() {
    // Moving currency into an item must leave this total alone: an upgrade for 50 takes 50 from
    // the wallet and adds 50 to what the item would refund.
    std::map<std::string, int> wealth;
    for (const std::string& id : _wallet->WalletIds()) wealth[id] = GetCurrencyAmount(id);
    for (const std::string& guid : _items->GetAllItemGuids()) {
      for (const auto& refund : _items->TryLoadInvestedCurrencyAmounts(guid)) {
        // The cast to a reference throws for a refund that is not a currency, so such a refund
        // cannot slip through uncounted.
        wealth[dynamic_cast<Currency&>(*refund).WalletId()] += refund->Amount();
      }
    }
    return wealth;
  }

  /// By type, how many common items it would take to make those owned.
  std::map<std::string, int> CommonsWorth() {
    std::map<std::string, int> worth;
    for (const std::string& guid : _items->GetAllItemGuids()) {
      const RarityItemConfig& item = *_items->TryGetRarityItemConfigByGuid(guid);
      // A fusion turns three items into one of the next rarity, so an item stands for three to the
      // power of its rarity: a common counts 1, rarity 1 counts 3, rarity 2 counts 9.
      worth[item.ItemTypeId()] += RoundToInt(std::pow(3.f, static_cast<float>(item.RarityValue())));
    }
    return worth;
  }

  static int CountPatches(const std::vector<UnitAspectModification>& patches, std::string_view source) {
    return static_cast<int>(std::ranges::count_if(patches, [&](const auto& patch) {
      // Only the first patch of each modification is looked at, so each must hold at least one.
      // The source may contain further text around the part searched for.
      return patch.Patches().front()->SourceId().find(source) != std::string::npos;
    }));
  }

  AppServiceField<ItemService> _items;
  AppServiceField<WalletService> _wallet;
  AppServiceField<UnitConfigService> _units;
};

TEST_F(ItemsTest, NoSequenceOfRequestsLosesOrDuplicatesAnItemOrACoin) {
  Start();
  const std::vector<std::string> types{"Ember_Bow", "Frost_Bow", "Bog_Cape"};
  // The expected totals are kept apart from the service and change only where a step should really
  // alter them: gains add items and recycling costs its price. Upgrades, fusions, selections and
  // reloads must leave both totals as they were.
  std::map<std::string, int> wealth = Wealth();
  std::map<std::string, int> gained;
  int recycled = 0;

  for (int step = 0; step < 600; ++step) {
    const std::string guid = SelectRandom(_items->GetAllItemGuids());
    // With nothing owned the id is empty, and the step is forced to gain something.
    switch (guid.empty() ? 0 : Random::Range(0, 10)) {
      case 0: {
        // Gained as commons, so the amount can be added to the expected worth directly.
        const Item items(SelectRandom(types), Random::Range(1, 4), 0);
        items.Gain();
        gained[items.ItemTypeId()] += items.Amount();
        break;
      }
      case 1: Equip(guid); break;
      case 2: EventBus<UnequipItemEvent>::Raise({guid}); break;
      case 3:
      case 4: Upgrade(guid); break;
      case 5: std::ranges::for_each(_items->TryGetGuidsByItemType(SelectRandom(types)), Select); break;
      case 6: Deselect(SelectRandom(_items->SelectedItems())); break;
      case 7: Fuse(Random::Value() < 0.5f); break;
      // Loading everything again from the saves in the middle of the run must change nothing,
      // which catches state that was never saved.
      case 8: _items->CashDataOnInit(); break;
      default:
        if (!Recycle(guid)) break;
        // Recycling costs its own price but keeps the item, so the expected wealth drops while the
        // expected items do not.
        wealth[_items->TryGetRecyclePrice(guid)->WalletId()] -= _items->TryGetRecyclePrice(guid)->Amount();
        ++recycled;
    }

    ASSERT_EQ(Wealth(), wealth) << "step " << step;
    ASSERT_EQ(CommonsWorth(), gained) << "step " << step;
    ASSERT_EQ(_items->GetAllEquippedItemGuids().size(), _items->TryGetAllGainedItemClassIds().size());
  }
  EXPECT_GT(recycled, 5);
  // Everything was gained at rarity 0, so a best item of at least 2 shows that fused items were
  // fused again. Together with the count of recyclings this makes sure the random run reached the
  // cases it is meant to cover.
  EXPECT_GE(_items->TryGetRarityItemConfigByGuid(_items->GetAllItemGuids(SortMode::Rarity).front())->RarityValue(), 2);
}

TEST_F(ItemsTest, AFusionKeepsTheItemInTheFirstSlot) {
  Start();
  const ItemGuids bows{Own("Ember_Bow"), Own("Ember_Bow"), Own("Ember_Bow", 0, 2), Own("Ember_Bow", 0, 4)};
  const std::string better = Own("Ember_Bow", 1);
  Equip(bows[1]);
  Select(Own("Ember_Bow", HighestRarity));
  // The item of the highest rarity was refused because it cannot be fused further, so bows[0]
  // opens the selection. The better bow is refused for its different rarity, and bows[3] because
  // three are already chosen.
  for (const std::string& guid : {bows[0], better, bows[1], bows[2], bows[3]}) Select(guid);
  Deselect(bows[0]);
  // Removing bows[0] leaves the first slot free, and bows[3] takes that slot instead of being
  // added at the end.
  Select(bows[3]);
  ASSERT_EQ(_items->SelectedItems(), (ItemGuids{bows[3], bows[1], bows[2]}));

  Fuse(true);
  // The item in the first slot survives under its own id, one rarity higher and still at level 4.
  // The equipped bows[1] is used up, so nothing remains equipped.
  EXPECT_EQ(_items->TryGetRarityItemConfigByGuid(bows[3])->RarityItemId(), "Ember_Bow|1");
  EXPECT_EQ(_items->TryLoadItemData(bows[3])->level, 4);
  EXPECT_FALSE(_items->TryLoadItemData(bows[1]));
  EXPECT_TRUE(_items->GetAllEquippedItemGuids().empty());
  EXPECT_TRUE(_items->SelectedItems().empty());
}

TEST_F(ItemsTest, TheBestFusionIsOfTheHighestRarityAndKeepsTheHighestLevel) {
  Start();
  for (int count = 0; count < 3; ++count) Own("Bog_Cape");
  for (int count = 0; count < 3; ++count) Own("Bog_Cape", HighestRarity);
  const ItemGuids rings{Own("Snow_Ring", 2, 2), Own("Snow_Ring", 2, 5), Own("Snow_Ring", 2), Own("Snow_Ring", 2)};
  // The capes of the highest rarity cannot be fused and the common ones rank below the rings.
  // Among the rings the levels 5 and 2 come first, and of the two at level 1 the earlier one is
  // taken.
  EXPECT_EQ(_items->GetHighestViableFuse(), (ItemGuids{rings[1], rings[0], rings[2]}));
}

TEST_F(ItemsTest, MissingConfigsCostThePlayerNothing) {
  // Leaves only the common bow and no upgrade costs. A fusion then has no next rarity to lead to,
  // and the investment in a bow at level 3 cannot be worked out, so both requests must be refused
  // with nothing lost.
  Start(R"("allItems": [{"extends": "config/items/types/ember-bow",
                         "rarityItemConfigs": ["config/items/ember-bow/common"]}],)",
        R"("upgradeCosts": [],)");
  const ItemGuids bows{Own("Ember_Bow", 0, 3), Own("Ember_Bow"), Own("Ember_Bow")};
  const auto wealth = Wealth();
  Fuse(false);

  EXPECT_FALSE(Recycle(bows[0]));
  EXPECT_EQ(_items->GetAllItemGuids(), bows);
  EXPECT_EQ(Wealth(), wealth);
  // Rarity 4 is asked for, but only the common config exists, so its single patch is all that is
  // returned.
  EXPECT_EQ(_items->TryGetAddativePatchesAtRarity(*_items->TryGetItemConfigById("Ember_Bow"), 4, "Hero").size(), 1u);
}

TEST_F(ItemsTest, ADamagedOrTwiceListedItemDoesNotSpoilTheOthers) {
  Start();
  const std::string damaged = Own("Ember_Bow");
  const std::string cape = Own("Bog_Cape");
  Equip(damaged);
  Equip(cape);
  SaveService::Save("PlayerItems_" + damaged, "garbage");
  // Names the same cape twice, as a faulty save might. After loading it must be owned once and its
  // patch applied once, while the unreadable bow is dropped.
  SaveService::Save("ItemTypeInventory_Bog_Cape", fmt::format(R"({{"itemGuids": ["{0}", "{0}"]}})", cape));
  _items->CashDataOnInit();

  EXPECT_EQ(_items->GetAllItemGuids(), ItemGuids{cape});
  EXPECT_EQ(CountPatches(_items->TryLoadAllEquippedItemPatchesForUnitCategory("Hero"), "Bog_Cape|0_BasePatch"), 1);
  test::TakeErrors();
}

TEST_F(ItemsTest, ADamagedSavedLevelOfAnItemOrABuildingIsReadAsOneTo999) {
  Start();
  const std::string bow = Own("Ember_Bow");
  // Levels below 1 are raised to 1 and those above 999 lowered to it, while 7 passes unchanged.
  // Items and buildings are saved in different contexts but follow the same limits.
  for (const auto& [saved, read] : std::vector<std::pair<int, int>>{{0, 1}, {-3, 1}, {7, 7}, {1'000'000, 999}}) {
    SaveService::Save(UnsafeSaveDataContext::PlayerItems, bow, ItemSaveData{.level = saved});
    SaveService::Save(SafeSaveDataContext::UpgradableUnits, "Mill", UnitSaveData{.level = saved});
    EXPECT_EQ(_items->TryLoadItemData(bow)->level, read) << saved;
    EXPECT_EQ(_units->TryLoadUnitData("Mill")->level, read) << saved;
  }
}

TEST_F(ItemsTest, PatchesStackByLevelRarityAndElementAndAreUndoneExactly) {
  Start();
  // The bow has rarity 2 and level 5; the cape and the ring are common and at level 1.
  for (const auto& guid : {Own("Ember_Bow", 2, 5), Own("Phoenix_Cape"), Own("Snow_Ring")}) Equip(guid);
  const auto patches = _items->TryLoadAllEquippedItemPatchesForUnitCategory("Hero");
  // The bow at level 5 brings five of these, one for each level.
  EXPECT_EQ(CountPatches(patches, "Bow_2_Rare"), 5);
  // An item adds one for every rarity up to its own, so rarity 2 gives three and each common item
  // gives one.
  EXPECT_EQ(CountPatches(patches, "Addetive Patch"), 3 + 1 + 1);
  EXPECT_EQ(CountPatches(patches, "Element Patch"), 2 + 2 + 1);
  EXPECT_EQ(CountPatches(_items->TryLoadItemPatchesForTypeFromInventory("Viper_Bow", 0, 1, "Hero"), "Element Patch"),
            0);

  // Serves as the baseline: the same hero without any item patches.
  const auto bare = _units->HeroConfig()->SimulatePatch();
  const auto hero = _units->HeroConfig()->SimulatePatch(patches);
  EXPECT_GT(hero->AttackConfig().CurrentDamage(), bare->AttackConfig().CurrentDamage());
  EXPECT_GT(hero->HealthConfig().CurrentMaxHealth(), bare->HealthConfig().CurrentMaxHealth());

  for (const UnitAspectModification& patch : patches) patch.Unpatch(*hero);
  // Compared for equality and not for closeness, so undoing the patches may leave no remainder
  // behind.
  EXPECT_EQ(hero->AttackConfig().CurrentDamage(), bare->AttackConfig().CurrentDamage());
  EXPECT_EQ(hero->HealthConfig().CurrentMaxHealth(), bare->HealthConfig().CurrentMaxHealth());
}

TEST_F(ItemsTest, GainingAnItemUnlocksItsScrollAndIsNewUntilSeen) {
  Start();
  const AppServiceField<DiscoveredItemService> discovered;
  // Amount 1 and rarity 2, which is also the number the icon key ends with.
  const auto reward = Item("Snow_Ring", 1, 2).Create(HashedKey("offer"));
  reward->Gain();
  Own("Snow_Ring", 1);
  const std::string rare = _items->GetAllItemGuids().front();

  EXPECT_EQ(GainableExtensions::IconImageKey(*reward), "Foreground_Snow_Ring_2");
  EXPECT_TRUE(WalletExtensions::TryGetCurrency("UpgradeCurrency Ring")->IsRandomGainable());
  // Only the ring that was gained counts as new; the second one, created through Own, does not
  // appear.
  EXPECT_EQ(discovered->GetAllNewItemGuids(), ItemGuids{rare});
  EXPECT_EQ(discovered->AllDiscoveredItemClassIds(), std::vector<std::string>{"Ring"});

  Equip(rare);
  EXPECT_TRUE(discovered->GetAllNewItemGuids().empty());
  // Rarity 3 of the same ring was never obtained, so it is still new even though rarity 2 has been
  // seen.
  EXPECT_TRUE(discovered->IsNewItem("Snow_Ring", 3));
}

}  // namespace
}  // namespace app
