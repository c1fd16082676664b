/*
 * Checks small parts of the shop by themselves: the text for the time left, which rewards get a
 * tile, and how offer cards treat a missing offer or a spare view. Most cases need no running
 * game; the one that starts an offer boots it first.
 */
#include <gtest/gtest.h>

#include "app/gainables/Gainables.h"
#include "app/heroes/HeroGainable.h"
#include "app/shop/Events.h"
#include "metagame/shop/GainableControllers.h"
#include "metagame/shop/LocalizedLeftTime.h"
#include "metagame/shop/OfferControllers.h"
#include "sdk/events/EventBus.h"
#include "support/LevelCommands.h"
#include "support/Testing.h"

namespace metagame {
namespace {

TEST(ShopViews, LeftTimeShowsItsTwoLargestUnits) {
  // 90061 seconds are 1 day, 1 hour, 1 minute and 1 second, of which the first two units are kept.
  // Below an hour the text begins with a space, and a negative time reads as zero.
  const std::pair<int, const char*> cases[] = {{90'061, "1d 1h"}, {172'800, "2d 0h"}, {3661, "1h 1min"},
                                               {61, " 1min 1s"},  {59, " 0min 59s"},  {-1, " 0min 0s"}};
  for (const auto& [seconds, text] : cases) EXPECT_EQ(LocalizedLeftTime().GetLeftTimeString(seconds), text);
}

TEST(ShopViews, ChestsAndHeroesAreSkippedAmongTiles) {
  GameObject& parent = GameObject::CreateRect("Tiles");
  EXPECT_FALSE(TryInstantiateTile(Chest("BlueChest", 1), parent, 1.f));
  EXPECT_FALSE(TryInstantiateTile(HeroGainable("Bjorn"), parent, 1.f));
}

TEST(ShopViews, ACardWithoutAnOfferIgnoresPayments) {
  const GameObject& card = test::Spawn(R"({"extends": "templates/shop/cards/plain"})");
  // The card has been spawned but not given an offer, so its handler must cope with having none.
  EventBus<ShopPaymentSuccessEvent>::Raise({});
  EXPECT_FALSE(card.GetComponent<OfferController>()->IsAnyPriceAvailable());
}

TEST(ShopViews, APopUpWithTwoViewsShowsCoinsInTheFirst) {
  playtest::Harness game;
  game.Boot();
  playtest::SkipFirstSession(game);
  GameObject& card = test::Spawn(R"({"PopUpOfferController": {"gainableControllers": ["Other", "Item"]}, "children": {
    "Other": {"GainableController": {}}, "Item": {"GainableController": {}}}})");

  card.GetComponent<OfferController>()->Init({"Coins", "coin-sack"});
  EXPECT_TRUE(card.GetTransform().Children()[0]->GetGameObject().IsActiveSelf());
  // One reward fills one view, and the second is switched off instead of standing empty.
  EXPECT_FALSE(card.GetTransform().Children()[1]->GetGameObject().IsActiveSelf());
}

}  // namespace
}  // namespace metagame
