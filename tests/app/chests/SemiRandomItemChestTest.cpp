/*
 * Opens chests built from a small inline configuration and checks which item each opening yields.
 * The chest keeps a saved count that picks the next slot of its cycle, and the discovered items
 * decide what can be drawn. Tests therefore set up discoveries or the saved count first, then open
 * and compare.
 */
#include <gtest/gtest.h>

#include "app/chests/SemiRandomItemChest.h"
#include "app/items/DiscoveredItemService.h"
#include "support/Services.h"

namespace app {
namespace {

class ChestCycle : public testing::Test {
 protected:
  void SetUp() override {
    test::StartServices(
        {.app = {"config/services/app/wallet", "config/services/app/item", "config/services/app/discovered-item"}});
    Assets::Define("test/chests", R"({"type": "ChestService", "fallBackChestName": "Shop/CHEST", "chestConfigs": [
      {"type": "SemiRandomItemChest", "chestId": "Test", "localizedName": "Shop/CHEST", "itemContents": [
        {"type": "FixedItemChestContent", "itemGainable": {"itemTypeId": "Ember_Bow", "rarity": 3}, "fallbackRarity": 1},
        {"type": "DefinedRarityChestContent", "rarityOrder": "0,1,2"}]},
      {"type": "SemiRandomItemChest", "chestId": "Empty", "localizedName": "Shop/CHEST"}]})");
  }

  // Takes an index into the configured list: 0 is the chest with contents, 1 the empty one.
  static std::optional<GeneratedItem> Open(int chest = 0) {
    const auto& config = *Assets::Load<ChestService>("test/chests").ChestConfigs()[chest];
    return dynamic_cast<const SemiRandomItemChest&>(config).GenerateContents();
  }

  AppServiceField<DiscoveredItemService> discovered;
};

TEST_F(ChestCycle, RepeatsItsFixedItemOnlyWhileThatIsNew) {
  discovered->LoadOrCreateNewItem("Hunter_Bow", 0);
  // The cycle has four slots: the fixed item of rarity 3, then rarities 0, 1 and 2.
  for (const int rarity : {3, 0, 1, 2, 3, 0, 1, 2}) EXPECT_EQ(Open().value().Rarity, rarity);

  // Eight openings bring the cycle back to its fixed slot. Now that the item is seen, the fallback
  // rarity 1 is drawn instead.
  discovered->SetAsSeen("Ember_Bow", 3);
  EXPECT_EQ(Open().value().Rarity, 1);
}

TEST_F(ChestCycle, DividesItsCountBeforeNarrowingIt) {
  discovered->LoadOrCreateNewItem("Hunter_Bow", 0);
  // Divided by the four slots this count leaves 1, the slot after the fixed item, which draws
  // rarity 0.
  SaveService::Save("Shop", "Test", ChestSaveData{.count = (1ull << 32) + 1});
  EXPECT_EQ(Open(), (GeneratedItem{"Hunter_Bow", 1, 0}));
}

TEST_F(ChestCycle, KeepsItsCountWhenThereIsNothingToDraw) {
  EXPECT_FALSE(Open(1));
  EXPECT_TRUE(Open());
  // The fixed item needed no discovery, but the next slot draws from discovered items and there
  // are none. The failed opening must not use up the slot, so the count stays at 1.
  EXPECT_FALSE(Open());
  EXPECT_EQ(SaveService::LoadOrCreate<ChestSaveData>("Shop", "Test").count, 1u);
}

}  // namespace
}  // namespace app
