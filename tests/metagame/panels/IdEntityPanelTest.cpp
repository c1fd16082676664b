/*
 * Checks how a panel of slots adapts to a list of ids, how its slots pop in, and how a slot for a
 * currency is used again. The test types below replace the choosing of ids and the filling of
 * slots, so that growth and hiding can be seen without real content.
 */
#include <gtest/gtest.h>

#include "app/wallet/WalletExtensions.h"
#include "metagame/panels/CurrencyPanels.h"
#include "support/Services.h"
#include "support/Testing.h"

namespace metagame {
namespace {

using IdList = std::vector<std::string>;

class TestSlot final : public IdEntityController {
  // Refuses one particular id, which stands for an entity that cannot be shown. The panel hides a
  // slot whose Init returns false.
  bool Init(const std::string& id) override { return id != "nothing"; }
};

class TestPanel final : public IdEntityPanel {
 public:
  /// Gives the ids of the slots that are shown.
  IdList Show(IdList newIds) {
    ids = std::move(newIds);
    Init();
    IdList shown;
    for (const auto* slot : GetComponentsInChildren<IdEntityController>()) shown.push_back(slot->Id());
    return shown;
  }

 private:
  // Left empty so that Init keeps the ids that Show has just stored.
  void SetIds() override {}
};

REGISTER_TYPE(TestSlot, TestPanel);

// Built with a single slot, so any longer list of ids forces the panel to make more.
TestPanel& SpawnPanel() {
  return *test::Spawn(R"({"TestPanel": {"slots": ["Slot"]}, "children": {"Slot": {
                         "TestSlot": {"scalerPanel": ".", "backgroundController": "Back", "iconController": "Icon"},
                         "children": {"Back": "templates/ui/icon", "Icon": "templates/ui/icon"}}}})")
              .GetComponent<TestPanel>();
}

TEST(IdEntityPanelTest, GrowsOnlyAsFarAsItMustAndHidesTheRest) {
  TestPanel& panel = SpawnPanel();
  EXPECT_EQ(panel.Show({"a", "b", "c", "d"}), (IdList{"a", "b", "c", "d"}));
  EXPECT_EQ(panel.Show({"nothing", "e"}), IdList{"e"});
  // Showing fewer ids hides slots but keeps them. Hence five ids later need just one new slot.
  EXPECT_EQ(panel.AllSlots().size(), 4u);
  EXPECT_EQ(panel.Show({"a", "b", "c", "d", "e"}), (IdList{"a", "b", "c", "d", "e"}));
  EXPECT_EQ(panel.AllSlots().size(), 5u);
}

TEST(IdEntityPanelTest, PopsInTogetherOrInTurnAndSkipsToFullSize) {
  TestPanel& panel = SpawnPanel();
  panel.Show({"a", "nothing", "c"});
  EXPECT_FLOAT_EQ(panel.AnimateIn(/*isJoined=*/true).Duration(), 0.3f);
  // 0.9 is three times the joined 0.3, for three ids of which two are shown.
  EXPECT_FLOAT_EQ(panel.AnimateIn(/*isJoined=*/false).Duration(), 0.9f);

  test::RunFrames(3);
  panel.SkipAnimation();
  // Goes over all slots, the hidden one too, so none may be left at a size from the middle of its
  // animation.
  for (const auto& slot : panel.AllSlots()) EXPECT_FLOAT_EQ(slot->GetTransform().LocalScale().x, 1.f);
}

TEST(IdEntityPanelTest, AReusedCurrencySlotForgetsItsAmount) {
  test::StartServices({.app = {"config/services/app/wallet"}});
  auto& slot = *test::Spawn(R"({"extends": "templates/items/slot/scroll"})")
                    .GetComponent<BaseCurrencyEntityController<ItemUpgradeCurrency>>();

  WalletExtensions::Wallet().AddCurrency("UpgradeCurrency Bow", 7);
  EXPECT_TRUE(slot.Init("UpgradeCurrency Bow"));
  WalletExtensions::Wallet().AddCurrency("UpgradeCurrency Bow", 2);
  // The slot follows the wallet after Init: 7 were there, and 2 added later make 9.
  EXPECT_EQ(slot.Amount(), 9);

  EXPECT_FALSE(slot.Init("UpgradeCurrency Cape"));
  // Without a reset the slot would still show the 9 of the currency it held before.
  EXPECT_EQ(slot.Amount(), 0);
}

}  // namespace
}  // namespace metagame
