#include <gtest/gtest.h>

#include "app/gainables/Gainables.h"
#include "app/heroes/HeroGainable.h"
#include "metagame/shop/GainableControllers.h"
#include "metagame/shop/LocalizedLeftTime.h"

namespace metagame {
namespace {

TEST(ShopViews, LeftTimeShowsItsTwoLargestUnits) {
  const std::pair<int, const char*> cases[] = {{90'061, "1d 1h"}, {172'800, "2d 0h"}, {3661, "1h 1min"},
                                               {61, " 1min 1s"},  {59, " 0min 59s"},  {-1, " 0min 0s"}};
  for (const auto& [seconds, text] : cases) EXPECT_EQ(LocalizedLeftTime().GetLeftTimeString(seconds), text);
}

TEST(ShopViews, ChestsAndHeroesAreSkippedAmongTiles) {
  GameObject& parent = GameObject::CreateRect("Tiles");
  EXPECT_FALSE(TryInstantiateTile(Chest("BlueChest", 1), parent, 1.f));
  EXPECT_FALSE(TryInstantiateTile(HeroGainable("Bjorn"), parent, 1.f));
}

}  // namespace
}  // namespace metagame
