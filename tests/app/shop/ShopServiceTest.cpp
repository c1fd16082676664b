/*
 * Buys from the shop with currency, video ads and store products, and checks that payment and
 * goods go together and that the shop returns to idle. The fixture boots a game and fills the
 * wallet; its tests mostly get a price through Request and pay it through Buy, which lets a second
 * of game time pass before judging the recorded events. Some tests interrupt a payment by a
 * refresh or a level start, so they send the request themselves and control what happens before
 * the wait. Others exercise refreshes, counts, id pools and price arithmetic without making a
 * purchase.
 */
#include <gtest/gtest.h>

#include <set>

#include "app/asset_board/AssetBoard.h"
#include "app/gainables/Gainables.h"
#include "app/heroes/HeroGainable.h"
#include "app/level/LevelService.h"
#include "app/shop/GeneratedPurchaseCategory.h"
#include "app/shop/IdPools.h"
#include "app/shop/ShopExtensions.h"
#include "app/shop/ShopService.h"
#include "app/shop/ShopWindowVisualConfig.h"
#include "app/wallet/WalletExtensions.h"
#include "engine/core/Random.h"
#include "sdk/ads/AdsService.h"
#include "sdk/events/EventBus.h"
#include "sdk/extensions/Collections.h"
#include "sdk/iap/Events.h"
#include "sdk/iap/IapService.h"
#include "support/LevelCommands.h"
#include "support/Testing.h"

namespace app {
namespace {

using WalletExtensions::GetCurrencyAmount;

class Shop : public testing::Test {
 protected:
  void SetUp() override {
    game.Boot();
    playtest::SkipFirstSession(game);
    // The balances are large so that a refusal in the tests below does not come from a lack of
    // funds.
    WalletExtensions::GainCurrencyRequest("Coins", 100'000);
    WalletExtensions::GainCurrencyRequest("Diamonds", 100'000);
  }

  static PurchaseRequestData Request(std::string_view category, std::string_view offer,
                                     PriceType type = PriceType::WalletCurrency) {
    // Calling value() throws if the offer yields no price, so a mistyped category or offer ends
    // the test here instead of passing as a failed purchase.
    return ShopExtensions::TryGetFirstAffordableOfPriceTypeOrLast({category, offer}, type).value().request;
  }

  /// Whether the purchase was granted. Either way the shop must be ready for the next.
  bool Buy(const PurchaseRequestData& request) {
    // The result is read from the recorded events, so a grant left over from an earlier purchase
    // would be taken for this one.
    game.ForgetEvents();
    ShopExtensions::PurchaseRequest(request);
    // A payment does not finish within the request itself; the wait gives it time to succeed or
    // fail.
    game.Wait(1.f);
    EXPECT_EQ(ShopExtensions::Shop().ShopState(), ShopState::Idle);
    return Contains(game.Events(), "GainedShopItemEvent");
  }

  playtest::Harness game;
};

TEST_F(Shop, PaymentsThatCannotStartFailAndLeaveItIdle) {
  const PurchaseRequestData stale = Request("Daily", "daily-scrolls");
  // The same request is granted once first, so its refusal later cannot be blamed on a badly built
  // request.
  ASSERT_TRUE(Buy(stale));

  // Takes away the ad and store services while the shop keeps running, so the two requests that
  // need them have nothing to pay through.
  AdsService::Dispose();
  IapService::Dispose();
  // A store purchase fails through the store's own event, and the shop's failure event is not raised for it.
  for (const auto& [request, failure, other] :
       {std::tuple{stale, "ShopPaymenFailedEvent", "IapPurchaseFailedEvent"},
        {Request("Coins", "coin-pouch", PriceType::VideoAd), "ShopPaymenFailedEvent", "IapPurchaseFailedEvent"},
        {Request("Diamonds", "diamond-heap", PriceType::IAP), "IapPurchaseFailedEvent", "ShopPaymenFailedEvent"}}) {
    EXPECT_FALSE(Buy(request)) << request.PriceKey.StringValue();
    EXPECT_TRUE(Contains(game.Events(), failure)) << request.PriceKey.StringValue();
    EXPECT_FALSE(Contains(game.Events(), other)) << request.PriceKey.StringValue();
  }
}

TEST_F(Shop, AnUnknownProductOrAnOfferThatIsGoneFailsWithoutCost) {
  // This offer is not one of the shop's own. It pairs a store product id that is not known with a
  // price of 5 Coins, which the wallet could easily pay.
  const auto& unknown = test::MakeAsset<ShopOfferInstruction>(R"({"type": "ShopOfferInstruction", "prices": [
    {"type": "IAPPrice", "iapId": "unknown"}, {"type": "WalletPrice", "walletId": "Coins", "amount": 5}]})");
  const int coins = GetCurrencyAmount("Coins");

  for (const auto& price : unknown.Terms().prices) {
    game.ForgetEvents();
    // Pays through the price directly instead of the shop's purchase request, naming an offer
    // "gone" that the category does not hold.
    price->TryPayPrice({{"Coins", "gone"}, price->Key()});
    game.Wait(1.f);
    // A store price reports failure through a different event than the other kinds, so each pass
    // expects one event and rules out the other.
    const bool isStore = price->PriceType() == PriceType::IAP;
    EXPECT_TRUE(Contains(game.Events(), isStore ? "IapPurchaseFailedEvent" : "ShopPaymenFailedEvent"))
        << price->KeyName();
    EXPECT_FALSE(Contains(game.Events(), isStore ? "ShopPaymenFailedEvent" : "IapPurchaseFailedEvent"))
        << price->KeyName();
  }
  EXPECT_EQ(GetCurrencyAmount("Coins"), coins);
}

TEST_F(Shop, ARefreshDuringAPaymentDoesNotLetALimitedOfferBeBoughtTwice) {
  const PurchaseRequestData request = Request("Heroes", "Bjorn");
  // Relies on the hero's first price being a wallet price; with another kind the cast gives null
  // and the last check would dereference it.
  const auto price =
      std::dynamic_pointer_cast<WalletPrice>(ShopExtensions::TryGetOfferInstance(request.Offer)->Prices()[0]);
  const int diamonds = GetCurrencyAmount("Diamonds");

  ShopExtensions::PurchaseRequest(request);
  // Refreshes the shop while the first payment is still under way, then Buy sends the same request
  // again. Its true result may stem from either request; it is the balance, lower by exactly one
  // price, that shows the hero was not paid for twice.
  ShopExtensions::Shop().CheckDayAndInitialize();
  EXPECT_TRUE(Buy(request));
  EXPECT_EQ(GetCurrencyAmount("Diamonds"), diamonds - price->Amount());
}

TEST_F(Shop, AWalletPaymentLeavesTheGamesRandomDrawsAlone) {
  const PurchaseRequestData request = Request("Coins", "coin-sack");
  Random::Seed(7);
  // The first value after seeding with 7 is the reference. If the request drew a number itself,
  // the value read after it would be the second of the sequence and differ.
  const float unshifted = Random::Value();
  Random::Seed(7);
  game.ForgetEvents();
  ShopExtensions::PurchaseRequest(request);
  // Compared before any game time passes, because other systems may draw numbers during the wait.
  EXPECT_EQ(Random::Value(), unshifted);
  game.Wait(1.f);
  EXPECT_TRUE(Contains(game.Events(), "GainedShopItemEvent"));
}

TEST_F(Shop, NothingIsSpentOnAChestOnceTheMetaGameIsGone) {
  const int diamonds = GetCurrencyAmount("Diamonds");
  // The request is made while the meta game still exists; starting the level then removes what the
  // chest purchase needs.
  const PurchaseRequestData chest = Request("Item Chests", "gold-chest");
  playtest::StartLevel(game, GameModeId::Main, 0);

  EXPECT_FALSE(Buy(chest));
  EXPECT_EQ(GetCurrencyAmount("Diamonds"), diamonds);
}

TEST_F(Shop, LeavingTheMetaGameInMidPaymentPaysForWhatIsReceived) {
  const int coins = GetCurrencyAmount("Coins");
  const int diamonds = GetCurrencyAmount("Diamonds");
  ShopExtensions::PurchaseRequest(Request("Coins", "coin-sack"));
  playtest::StartLevel(game, GameModeId::Main, 0);
  game.Wait(1.f);

  // Both outcomes are allowed, paid and received or neither. Comparing the two conditions rules
  // out Diamonds spent without Coins and Coins gained without payment.
  EXPECT_EQ(GetCurrencyAmount("Diamonds") < diamonds, GetCurrencyAmount("Coins") > coins);
  EXPECT_EQ(ShopExtensions::Shop().ShopState(), ShopState::Idle);
}

TEST_F(Shop, DailyOffersAreDrawnAnewOnlyWhenTheDayChanges) {
  const auto drawnAfterRefresh = [] {
    ShopExtensions::Shop().CheckDayAndInitialize();
    return ShopExtensions::TryGetGainableKeysForOffer({"Daily", "daily-blueprints"}).at(0);
  };

  std::set<HashedKey> drawn;
  for (int day = 0; day < 20; ++day) {
    // Overwrites the saved record with one that has just the unlocked flag set, so the next check
    // takes the day as changed. The second check in the same pass finds the day already handled
    // and must keep the draw.
    SaveService::Save("Shop", "refresh", ShopSaveData{.isUnlocked = true});
    const HashedKey today = drawnAfterRefresh();
    EXPECT_EQ(drawnAfterRefresh(), today);
    drawn.insert(today);
  }
  // Random draws may repeat, so twenty days are asked for no more than two different results.
  EXPECT_GT(drawn.size(), 1u);
}

TEST_F(Shop, ABonusComesWithItsOwnPurchaseOnly) {
  std::vector<int> gains;
  for (int purchase = 0; purchase < 4; ++purchase) {
    const int before = GetCurrencyAmount("Diamonds");
    // Raises the store's success event directly and measures the gain at once, so the Diamonds
    // must be credited within the call. The first and third purchases must bring more than the
    // second, and the fourth the same as the second.
    EventBus<IapPurchaseSuccessEvent>::Raise({"diamonds_1200"});
    gains.push_back(GetCurrencyAmount("Diamonds") - before);
  }
  EXPECT_GT(gains[0], gains[1]);
  EXPECT_GT(gains[2], gains[1]);
  EXPECT_EQ(gains[3], gains[1]);
}

TEST_F(Shop, CountsRestartAsTheirRulesSay) {
  CountService& counts = *AppServiceField<CountService>();
  const auto isAvailableAgain = [&](std::string_view name, bool resets, int days) {
    const Countable rule{true, true, resets, days, 1};
    // The count is used up before the rule is registered, so registering is what may reset it. A
    // reset after 0 days frees it at once, after 1 day not yet, and without resets it stays used.
    counts.IncrementCount(HashedKey(name));
    counts.RegisterCountable(rule, HashedKey(name));
    return CountableExtensions::IsAvailable(rule, HashedKey(name));
  };
  EXPECT_TRUE(isAvailableAgain("at every refresh", true, 0));
  EXPECT_FALSE(isAvailableAgain("tomorrow", true, 1));
  EXPECT_FALSE(isAvailableAgain("never", false, 0));
}

TEST_F(Shop, APoolRepeatsNoIdUntilItIsUsedUp) {
  IdPoolsContainer pools("seed");
  std::vector<std::string> drawn(pools.GetPool<IdPools::BuildingUpgradeCurrency>().GetCount());
  // With a single id the uniqueness check below would pass whatever the pool did.
  ASSERT_GT(drawn.size(), 1u);

  for (std::string& id : drawn) id = pools.GetRandom<IdPools::BuildingUpgradeCurrency>().value();
  EXPECT_TRUE(IsAllUnique(drawn));
  // One draw beyond the pool's size must give an id seen before, which shows that the pool refills
  // instead of running dry.
  EXPECT_TRUE(Contains(drawn, pools.GetRandom<IdPools::BuildingUpgradeCurrency>().value()));
}

TEST(SpecialOffer, ASpentOneThatIsNotBuiltAtTheStartDoesNotReturn) {
  playtest::Harness game;
  game.Boot();
  // Marks the offer as bought in the save before the shop has built it, so the purchase is known
  // from the save alone.
  SaveService::Save("SPECIAL_OFFER", "FOREST-GIFT", SpecialOfferSaveData{.hasPurchased = true});

  // Far enough for two offers, and the shop is still locked as the game starts.
  playtest::StartLevel(game, GameModeId::Main, 5);
  AppServiceField<LevelService>()->ExitLevel();
  playtest::AwaitMetaGame(game);
  game.Wait(3.f);

  const auto& active = ShopExtensions::Shop().SpecialOffers().ActiveSpecialOffers();
  // Has to be an assertion that stops the test, since front() on an empty list is undefined.
  ASSERT_EQ(active.size(), 1u);
  EXPECT_EQ(active.front()->SpecialOfferCategory->Id(), "winter-kit");
}

TEST(ShopPools, OneThatStaysEmptyGivesNothing) {
  class EmptyPool final : public IIdPool {
    std::vector<std::string> Candidates() const override { return {}; }
  };
  // With no candidates the draw must return an empty result rather than pick from an empty list.
  EXPECT_FALSE(EmptyPool().TakeRandom(0));
}

TEST(ShopAssetBoard, KindsWithoutPicturesAddNothing) {
  AssetBoardData board;
  // The four kinds write to the same board, so one check at the end covers them.
  AssetBoardHelper::AddAssetBoard(HeroGainable("Bjorn"), board);
  AssetBoardHelper::AddAssetBoard(Chest("BlueChest", 1), board);
  AssetBoardHelper::AddAssetBoard(RandomItemUpgradeCurrency(5), board);
  AssetBoardHelper::AddAssetBoard(ObjectivePoints("Daily", 5), board);
  EXPECT_TRUE(board.Entries().empty());
}

TEST(ShopPrices, ADailyPriceGrowsNeverFallsAndSaturates) {
  GenerateOfferInstruction instruction;
  instruction.price = MakeShared<WalletPrice>("Coins", 25);
  const auto amount = [&](float multiplier, int count) {
    return std::dynamic_pointer_cast<WalletPrice>(instruction.CreatePriceInstance(multiplier, count))->Amount();
  };

  int count = 0;
  // The price is 25 times 1.5 to the power of the count, rounded once: 37.5 gives 38, 56.25 gives
  // 56, 84.375 gives 84 and 126.5625 gives 127. Growing the rounded price instead would turn 38
  // into 57.
  for (const int expected : {25, 38, 56, 84, 127}) EXPECT_EQ(amount(1.5f, count++), expected);
  // Multiplying by 0.5 three times would give about 3, but the starting price is the floor.
  EXPECT_EQ(amount(0.5f, 3), 25);
  EXPECT_EQ(amount(1.5f, 1000), std::numeric_limits<int>::max());
}

TEST(ShopPrices, AFormerPriceEndsInNinetyNine) {
  // The product is moved to the .99 ending: 4.99 times 2 is 9.98 and becomes 9.99, and 1.99 times
  // 6 is 11.94 and becomes 11.99.
  EXPECT_EQ(PriceExtensions::MultiplyStorePrice("4.99", 2.f), "9.99");
  EXPECT_EQ(PriceExtensions::MultiplyStorePrice("1.99", 6.f), "11.99");
  EXPECT_EQ(PriceExtensions::MultiplyStorePrice("", 6.f), "");
}

}  // namespace
}  // namespace app
