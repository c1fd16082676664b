#include <gmock/gmock.h>

#include "app/items/ItemConfigs.h"
#include "ingame/units/view/EquippedHeroItems.h"
#include "support/Services.h"
#include "support/Testing.h"

namespace ingame {
namespace {

/// An item that names no item type, such as one that a game mode forces on the hero, is left off the hero's model
/// with an error, rather than worn as nothing.
TEST(EquippedHeroItems, LeavesOffAnItemWhoseTypeIsNotThere) {
  test::StartServices(
      {.app = {"config/services/app/wallet", "config/services/app/item", "config/services/app/discovered-item"}});
  auto& model = *test::Spawn(R"({"EquippedHeroItems": {}})").GetComponent<EquippedHeroItems>();

  model.VisuallyEquipItem(Assets::Load<RarityItemConfig>("config/items/hunter-bow/rare"), false);
  EXPECT_THAT(test::TakeErrors(), testing::IsEmpty());

  const auto& stray =
      test::MakeAsset<RarityItemConfig>(R"({"extends": "config/items/bases/_bow-rare", "itemTypeId": "Storm_Bow",
          "elementalEffectPatch": {"patches": [{"type": "AttackConfigPatch", "damagePercentageToAdd": 0.01}]}})");
  model.VisuallyEquipItem(stray, false);
  EXPECT_THAT(test::TakeErrors(), testing::ElementsAre(testing::HasSubstr("has no item type \"Storm_Bow\"")));
}

}  // namespace
}  // namespace ingame